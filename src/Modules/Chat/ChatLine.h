// One entry of the chat window: what a player said, or a message of the chat or the game.
#pragma once

#include "Modules/Chat/Context.h"
#include "Modules/Settings/Utility/PropertyTweener.h"

namespace quelmar::chat {

class ChatLine {
public:
    // A system line.
    ChatLine(Client& client, const Settings& settings, std::string_view text);

    // A player line.
    ChatLine(Context& context, const ChatMessage& message);

    ChatLine(const ChatLine&) = delete;
    ~ChatLine();

    const Ref<Frame>& GetGui() const { return container; }
    double height() const { return container->Size->Y.Offset; }

    // Takes the height that the text needs at the present width.
    void OnResize();

    // Shows the line at once.
    void FadeIn();
    void FadeOut(bool instant);

private:
    ChatLine(Client& client, const Settings& settings);

    template <class Text>
    Ref<Text> addText(const std::string& name, const Color& color);
    Ref<TextObject> addMark(const std::string& name, const std::string& text, const Color& color, bool clickable);
    double widthOf(std::string_view text) const;
    void addPrefix(const ChatMessage& message, const Color& playerColor);
    void addTeamMark(Context& context, const Color& playerColor);
    double addName(Context& context, const ChatMessage& message, const Color& playerColor);
    void addMessage(std::string_view text, double nameWidth);
    void markIfStaff(Context& context, const Ref<Player>& sender);
    void fade(const Ref<Object>& object, Property<double>& transparency, Seconds duration);
    void cancelFades();

    Client& client;
    const Settings settings;
    const int fontSize;
    const Ref<Frame> container;
    bool takesInput = false; // while it is shown
    double left = 0;         // where the next element goes while the line is built
    std::vector<Ref<TextObject>> texts;
    Ref<TextLabel> messageLabel;
    Ref<ImageLabel> dot;
    std::vector<Ref<PropertyTweener>> fadeRoutines;
};

} // namespace quelmar::chat
