// The chat history's panel at the top left of the screen.
#pragma once

#include "Modules/Chat/WindowFader.h"

namespace quelmar::chat {

class ChatWindow {
public:
    explicit ChatWindow(Context& context);

    // A command, which begins with "/", is not shown.
    void AddChatMessage(ChatMessage message);

    // A silent line is not counted, and does not bring faded lines back.
    void AddSystemChatMessage(std::string_view text, bool silently = false);

    // A game script's record of "Text", "Color", "Font" and "FontSize"; only the text is required.
    void AddDeveloperSystemChatMessage(const Value& description);

    // The window stays hidden in a game without classic chat.
    void setEnabled(bool enabled);

    // Takes its standard place and size for the screen.
    void fitToScreen();

    WindowFader& fader() { return windowFader; }

    // Every line so far that was not silent.
    int GetMessageCount() const { return messageCount; }
    Event<int> MessageCountChanged;

    const Ref<Frame> ChatContainer;

private:
    void add(std::unique_ptr<ChatLine> line, bool silently = false);

    Context& context;
    Client& client = context.client;
    History history{context, ChatContainer};
    WindowFader windowFader{client, ChatContainer, history};
    int messageCount = 0;
};

} // namespace quelmar::chat
