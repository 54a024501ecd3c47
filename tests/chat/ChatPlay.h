// Ann with her chat module and no other part of the interface, and Bob to talk to.
#pragma once

#include "Modules/Chat/Chat.h"
#include "local/LocalChat.h"
#include "support/Play.h"

namespace quelmar::test {

inline constexpr auto TOP_BAR = "UseInGameTopBar";
inline const std::vector<std::string> CLASSIC; // no flag

class ChatPlay : public Play {
public:
    // The chat is shown, as the top bar does at the start.
    explicit ChatPlay(std::vector<std::string> flags = {TOP_BAR}, DeviceKind device = DeviceKind::Desktop)
        : Play({.device = device, .flags = std::move(flags), .startsInterface = false})
    {
        chat.ToggleVisibility();
        step();
    }

    void enter(std::string_view text)
    {
        key(Key::Slash);
        type(text);
        key(Key::Return);
    }

    void hear(const std::string& text, ChatType type = ChatType::All)
    {
        host::deliverChat(game, {type, bob, text, type == ChatType::Whisper ? player : nullptr});
        step();
    }

    void joinTeam()
    {
        for (const auto& member : {player, bob}) {
            member->TeamColor = PaletteColor::named("Bright red");
            member->Neutral = false;
        }
    }

    // Oldest first.
    std::vector<Ref<Frame>> lines() const { return get("ChatWindow/MessageContainer")->children<Frame>(); }

    // The texts of a line, counted from the newest, each without its indent and joined by "|".
    std::string line(std::size_t age = 0) const
    {
        const auto all = lines();
        std::string joined;
        for (const auto& part : all.at(all.size() - 1 - age)->children<TextObject>()) {
            const std::string& text = part->Text;
            if (!joined.empty())
                joined += '|';
            joined.append(text, std::min(text.find_first_not_of(' '), text.size()));
        }
        return joined;
    }

    Ref<TextObject> newest(std::string_view name) const { return lines().back()->findChild<TextObject>(name); }

    const Ref<Player> bob = game.join("Bob", 11);
    Chat& chat = require<Chat>();
    const Ref<GuiObject> window = get("ChatWindowContainer");
    const Ref<GuiObject> bar = get("ChatBarContainer");
    const Ref<TextBox> box = get<TextBox>("ChatBar");
};

} // namespace quelmar::test
