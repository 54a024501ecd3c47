/*
 * Ties the chat window, the bar and the commands together by passing events between them. The
 * wishes of the user and the game are stored apart and meet in applyVisibility(). Showing the chat
 * and focusing the bar both lock the window's fade, and the delayed releases compare counters to
 * see whether something newer has taken over the lock. Incoming messages pass OnPlayerChatted(),
 * which holds back those of silenced players.
 */
#include "Modules/Chat/ChatGui.h"

namespace quelmar::chat {
namespace {

constexpr Seconds HOLD_AFTER_SHOWING = 5;
constexpr Seconds HOLD_AFTER_TOUCH_FOCUS = 2;

} // namespace

ChatGui::ChatGui(Context& context, BlockingUtility& blocking)
    : window(context), bar(context), client(context.client), blocking(blocking)
{
    connectFades();
    bar.ChatErrorEvent.connect([this](const std::string& text) { window.AddSystemChatMessage(text); });
    bar.ChatCommandEvent.connect(&commands, &Commands::run);
    client.services.get<ChatService>().PlayerChatted.connect(this, &ChatGui::OnPlayerChatted);
    screenWatch = client.root->AbsoluteSize.onChange([this] {
        window.fitToScreen();
        bar.view.fitToScreen();
    });
    PrintWelcome();
}

void ChatGui::setVisible(bool visible)
{
    windowWanted = visible;
    barWanted = visible && !chatBarDisabled;
    applyVisibility();
    if (!visible)
        return;

    window.fader().FadeIn();
    window.fader().SetFadeLock(true);
    bar.FadeIn();
    fadeLockHoldUntil = client.tasks.now() + HOLD_AFTER_SHOWING;
    // The release counts only if nothing newer happened. With showings at 0 and 3 seconds, the
    // first task runs at 5, finds toggleCount at 2 instead of its 1 and leaves the lock alone; the
    // second releases it at 8. A focus gained meanwhile leaves the release to onBarLostFocus().
    client.tasks.delay(HOLD_AFTER_SHOWING, [this, showing = ++toggleCount, focus = focusCount] {
        if (showing == toggleCount && focus == focusCount && !bar.IsFocused())
            window.fader().SetFadeLock(false);
    });
}

void ChatGui::setAllowed(bool isAllowed)
{
    allowed = isAllowed;
    applyVisibility();
}

void ChatGui::setBarDisabled(bool disabled)
{
    chatBarDisabled = disabled;
    barWanted = barWanted && !disabled;
    applyVisibility();
}

void ChatGui::moveWindow(const Dim2& position)
{
    window.ChatContainer->Position = position;
    placeBarUnderWindow();
}

void ChatGui::resizeWindow(const Dim2& size)
{
    window.ChatContainer->Size = size;
    Frame& barFrame = *bar.view.ChatBarContainer;
    // The bar takes over the width and keeps its own height.
    barFrame.Size = {size.X, barFrame.Size->Y};
    placeBarUnderWindow();
}

void ChatGui::connectFades()
{
    WindowFader& fader = window.fader();
    // The two grounds for a lock: the bar has the focus, or the hold after showing is still
    // running.
    fader.FadeLockValidator = [this] { return bar.IsFocused() || client.tasks.now() < fadeLockHoldUntil; };
    // Without the top bar, the bar does not follow the window's fades and shows whenever it is
    // enabled.
    if (usesTopBar(client)) {
        fader.FadeInSignal.connect(&bar, &ChatBar::FadeIn);
        fader.FadeOutSignal.connect(&bar, &ChatBar::FadeOut);
    }
    fader.FadeOut(0);
    bar.ChatBarGainedFocusEvent.connect(this, &ChatGui::onBarGainedFocus);
    bar.ChatBarLostFocusEvent.connect(this, &ChatGui::onBarLostFocus);
}

void ChatGui::applyVisibility()
{
    window.setEnabled(allowed && windowWanted);
    bar.setEnabled(allowed && barWanted);
}

void ChatGui::onBarGainedFocus()
{
    ++focusCount;
    window.fader().FadeIn(WindowFader::QUICK_FADE);
    window.fader().SetFadeLock(true);
}

void ChatGui::onBarLostFocus()
{
    if (!client.device.hasTouch)
        return window.fader().SetFadeLock(false);
    // If the bar regains the focus within the delay, focusCount has moved on and the lock stays
    // for the new focus.
    client.tasks.delay(HOLD_AFTER_TOUCH_FOCUS, [this, focus = focusCount] {
        if (focus == focusCount)
            window.fader().SetFadeLock(false);
    });
}

void ChatGui::OnPlayerChatted(const ChatMessage& message)
{
    // The statistics command is tried just for the user's own messages; one that it accepts is not
    // shown.
    if (message.sender == client.localPlayer && client.services.get<ChatService>().runStatisticsCommand(message.text))
        return;
    // A message without a sender has no user id to look up and is shown.
    if (!message.sender || !blocking.isSilenced(message.sender->UserId))
        window.AddChatMessage(message);
}

void ChatGui::placeBarUnderWindow()
{
    // A later refit to the screen would overwrite the place or size just given.
    screenWatch.disconnect();
    const Frame& frame = *window.ChatContainer;
    bar.view.ChatBarContainer->Position = frame.Position + Dim2{Dim{}, frame.Size->Y + Dim{0, PANEL_GAP}};
}

void ChatGui::PrintWelcome()
{
    if (client.device.hasTouch)
        window.AddSystemChatMessage("Please press the '...' icon to chat", /*silently=*/true);
    window.AddSystemChatMessage("Please chat '/?' for a list of commands", /*silently=*/true);
}

} // namespace quelmar::chat
