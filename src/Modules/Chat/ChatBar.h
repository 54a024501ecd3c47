// The chat's text entry: its focus, its message mode, its slash commands and the sending.
#pragma once

#include "Modules/Chat/BarView.h"
#include "Modules/Chat/Context.h"
#include "Modules/Chat/TextRules.h"

namespace quelmar::chat {

class ChatBar {
public:
    explicit ChatBar(Context& context);

    // Only a bar that is enabled takes the focus, and only one that is also faded in shows.
    void setEnabled(bool isEnabled);
    void FadeIn();
    void FadeOut();

    void FocusChatBar();
    bool IsFocused() const { return focused; }

    Event<> ChatBarGainedFocusEvent;
    Event<> ChatBarLostFocusEvent;
    Event<Command> ChatCommandEvent;   // what the bar cannot do itself: help, blocking and muting
    Event<std::string> ChatErrorEvent; // why nothing was sent, in words for the user

    BarView view;

private:
    void CalculateVisibility();
    void SetMessageMode(ChatType newMode);
    void whisperTo(const Ref<Player>& player);
    void SetChatBarText(std::string text);
    void ProcessChatBarModes(bool whitespaceRequired);
    void OnChatBarTextChanged();
    void OnChatBarFocusLost(bool enterPressed);
    void onInputBegan(const Input& input);
    void submit();
    void send(const std::string& text);

    Context& context;
    Client& client = context.client;
    TextBox& box = *view.ChatBar;
    ChatType mode = ChatType::All;
    Ref<Player> whisperTarget; // set in whisper mode
    FloodCheck floodCheck;
    std::string previousText; // as it stood before the user's latest edit
    bool enabled = false;
    bool fadedIn = true;
    bool focused = false;
    bool isRewriting = false;     // the text changes, but not by the user's hand
    bool backspaceErased = false; // the press under way has deleted a character
    bool backspaceArmed = false;  // the last input was Backspace on an empty bar
};

} // namespace quelmar::chat
