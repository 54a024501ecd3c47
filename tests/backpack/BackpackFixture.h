// A game that runs the backpack without the top bar, and ways to read its slots.
#pragma once

#include "Modules/BackpackScript/BackpackScript.h"
#include "support/Play.h"

namespace quelmar::test {

class BackpackPlay : public Play {
public:
    explicit BackpackPlay(DeviceKind device = DeviceKind::Desktop, std::vector<std::string> flags = {"UseInGameTopBar"})
        : Play({.device = device, .flags = std::move(flags), .startsInterface = false})
    {
        // Opening the inventory asks the menu, which waits for the console's toggle.
        client.startScript("CoreScripts/DeveloperConsole", client.root);
        step();
    }

    template <class Kind = Tool>
    Ref<Kind> give(const std::string& name)
    {
        auto tool = Create<Kind>({prop::Name = name, prop::Parent = player->tools()});
        tools[name] = tool;
        return tool;
    }

    // One tool for each letter.
    void giveEach(std::string_view letters)
    {
        for (const char letter : letters)
            give({letter});
    }

    void toggle()
    {
        finish([this] { backpack.OpenClose(); });
    }

    Ref<GuiObject> slot(int index) const { return get("Backpack/" + std::to_string(index)); }

    void drag(int index, const Target& to)
    {
        press(slot(index));
        move(to);
        release(to);
    }

    // The tools' names as the shown slots are read, with "." for an empty slot and "*" after a highlighted one.
    std::string hotbar() const { return read("Hotbar"); }
    std::string inventory() const { return read("Inventory/ScrollingFrame"); }

    BackpackScript& backpack = require<BackpackScript>();
    std::map<std::string, Ref<CarriedTool>> tools;

private:
    std::string read(std::string_view holder) const
    {
        auto slots = get(holder)->children<TextButton>();
        std::erase_if(slots, [](const auto& each) { return !each->Visible; });
        std::ranges::sort(slots, {},
                          [](const auto& each) { return std::pair(each->bounds().Min.Y, each->bounds().Min.X); });
        std::string names;
        for (const auto& each : slots) {
            const std::string& name = each->findChild<TextLabel>("ToolName")->Text;
            names += (name.empty() ? "." : name) + (each->findChild("Equipped") ? "*" : "");
        }
        return names;
    }
};

} // namespace quelmar::test
