/*
 * Takes what the user types and turns it into mode changes, commands and sent messages. While
 * typing, an edit goes through OnChatBarTextChanged, which looks for mode commands and then
 * filters and shortens the text. When the focus goes with Enter, submit() parses once more, and
 * the mode reached by then decides how send() delivers the rest. What stops a message, and
 * commands for others to carry out, leave as events.
 */
#include "Modules/Chat/ChatBar.h"

namespace quelmar::chat {

ChatBar::ChatBar(Context& context) : view(context.client, context.settings), context(context)
{
    view.ClickToChatButton->Clicked.connect(this, &ChatBar::FocusChatBar);
    box.FocusLost.connect(this, &ChatBar::OnChatBarFocusLost);
    // Without this watch on touch devices, a mode command there is recognised on Enter, in
    // submit().
    if (!client.device.hasTouch)
        box.Text.onChange(this, &ChatBar::OnChatBarTextChanged);
    client.input.Began.connect([this](const Input& input, bool) { onInputBegan(input); });
    // The release of an input ends the press that erased, so the next Backspace on the empty bar
    // can count.
    client.input.Ended.connect([this] { backspaceErased = false; });

    context.SelectChatModeEvent.connect([this](ChatType selected) {
        SetMessageMode(selected);
        FocusChatBar();
    });
    context.SelectPlayerEvent.connect([this](const Ref<Player>& player) {
        whisperTo(player);
        FocusChatBar();
    });
}

void ChatBar::setEnabled(bool isEnabled)
{
    enabled = isEnabled;
    CalculateVisibility();
}

void ChatBar::FadeIn()
{
    fadedIn = true;
    CalculateVisibility();
}

void ChatBar::FadeOut()
{
    fadedIn = false;
    CalculateVisibility();
}

void ChatBar::FocusChatBar()
{
    if (!enabled)
        return;
    // On touch, onInputBegan() offers no way back to All by Backspace, so taking the focus resets
    // the mode.
    if (client.device.hasTouch)
        SetMessageMode(ChatType::All);
    // Set before the capture, because OnChatBarFocusLost() ignores a loss while this is false.
    focused = true;
    view.showFocused(true);
    box.captureFocus();

    // A handler may have taken the focus away again, and then no loss would follow to undo the gain.
    if (box.hasFocus())
        ChatBarGainedFocusEvent.fire();
    else
        OnChatBarFocusLost(false);
}

// Hiding the bar ends its focus.
void ChatBar::CalculateVisibility()
{
    view.ChatBarContainer->Visible = enabled && fadedIn;
}

void ChatBar::SetMessageMode(ChatType newMode)
{
    mode = newMode;
    switch (mode) {
    case ChatType::All: return view.showMode("", context.settings.GlobalTextColor);
    case ChatType::Team: return view.showMode("[Team]", context.settings.TeamTextColor);
    // Reads the target's name, so whisperTarget must be set before the mode; whisperTo() keeps
    // that order.
    case ChatType::Whisper:
        return view.showMode("[" + whisperTarget->Name.get() + "]", context.settings.WhisperTextColor);
    }
}

void ChatBar::whisperTo(const Ref<Player>& player)
{
    whisperTarget = player;
    SetMessageMode(ChatType::Whisper);
}

void ChatBar::SetChatBarText(std::string text)
{
    // Makes OnChatBarTextChanged() return at once for this assignment, which would otherwise be
    // handled as an edit by the user.
    isRewriting = true;
    box.Text = std::move(text);
    isRewriting = false;
}

// Modes switch as soon as their command is typed; the other commands wait for Enter, when no whitespace is required.
void ChatBar::ProcessChatBarModes(bool whitespaceRequired)
{
    const auto command = parseCommand(box.Text.get(), whitespaceRequired);
    if (!command)
        return;
    const bool entered = !whitespaceRequired;

    switch (command->action) {
    case Action::Whisper:
        // During typing an unknown name may simply be unfinished, so the text stays untouched. On
        // Enter it is an error, and the bar is emptied so that submit() has nothing left to send.
        if (const auto player = GetPlayerByName(*client.world->players, command->name)) {
            SetChatBarText(command->rest);
            whisperTo(player);
        } else if (entered) {
            SetChatBarText("");
            ChatErrorEvent.fire("Unable to Send a Whisper to Player: " + command->name);
        }
        return;
    case Action::Team:
    case Action::All:
        SetChatBarText(command->rest);
        return SetMessageMode(command->action == Action::Team ? ChatType::Team : ChatType::All);
    // The text is not replaced by the rest here: the command itself stays in the message.
    case Action::Emote: return SetMessageMode(ChatType::All);
    default:
        // Help empties the bar, which ends submit() early. The text of a block or mute command
        // stays and goes on through submit().
        if (entered && command->action == Action::Help)
            SetChatBarText("");
        if (entered)
            ChatCommandEvent.fire(*command);
    }
}

void ChatBar::OnChatBarTextChanged()
{
    if (isRewriting)
        return;
    backspaceErased = client.input.isDown(Key::Backspace);
    ProcessChatBarModes(/*whitespaceRequired=*/true);

    // Reads the box again, since a mode command may just have replaced its text with the rest.
    const std::string filtered = FilterUnprintableCharacters(client.flags, box.Text.get());
    if (box.Text != filtered)
        previousText = filtered;
    previousText = limitLength(filtered, previousText, context.settings.MaxCharactersInMessage);
    SetChatBarText(previousText);
}

void ChatBar::OnChatBarFocusLost(bool enterPressed)
{
    // A loss counts once, even if both the box and FocusChatBar() report it.
    if (!std::exchange(focused, false))
        return;
    backspaceArmed = false;
    if (enterPressed)
        submit();
    previousText = box.Text;
    view.showFocused(false);
    ChatBarLostFocusEvent.fire();
}

void ChatBar::onInputBegan(const Input& input)
{
    if (enabled && input.key == Key::Escape) {
        SetChatBarText("");
        previousText.clear();
    }

    // Two presses in a row on an empty bar lead back to All: the first finds backspaceArmed false
    // and sets it, the second finds it true. Another input in between clears it, and the press
    // that erased the last character does not count.
    const bool backspaceOnEmpty = focused && input.key == Key::Backspace && box.Text->empty() && !backspaceErased;
    if (std::exchange(backspaceArmed, backspaceOnEmpty) && backspaceOnEmpty && !client.device.hasTouch)
        SetMessageMode(ChatType::All);
}

void ChatBar::submit()
{
    ProcessChatBarModes(/*whitespaceRequired=*/false);
    const std::string text(SanitizeInput(box.Text.get()));
    if (text.empty())
        return;
    // Asked after the test for empty text, so an empty bar does not reach the flood check. A
    // refusal leaves the text in place for another try.
    if (client.flags.isOn("ChatInputFiltering") && !floodCheck.admits(client.tasks.now()))
        return ChatErrorEvent.fire("Wait before sending another message.");
    send(text);
    // Runs also when send() has refused the message with an error.
    SetChatBarText("");
}

void ChatBar::send(const std::string& text)
{
    auto& service = client.services.get<ChatService>();
    switch (mode) {
    case ChatType::All: return service.sendToAll(text);
    case ChatType::Team:
        if (client.localPlayer->Neutral)
            return ChatErrorEvent.fire("You're not on a team.");
        return service.sendToTeam(text);
    case ChatType::Whisper:
        // The target may have left the game since the mode was chosen.
        if (!client.world->players->contains(whisperTarget))
            return ChatErrorEvent.fire("Invalid whisper target.");
        if (whisperTarget == client.localPlayer)
            return ChatErrorEvent.fire("You cannot send a whisper to yourself.");
        return service.whisper(text, whisperTarget);
    }
}

} // namespace quelmar::chat
