/*
 * Runs two fades that are linked: the window's background, which comes with scrolling, and the
 * chat lines, which outlast it. Pointer events reverse a fade under way, while a poll on every
 * step handles a resting pointer, one that is away, and the idle time. A press in the hover area
 * holds the background until some time after release. The fade lock stops background fades but not
 * those of the lines.
 */
#include "Modules/Chat/WindowFader.h"

namespace quelmar::chat {
namespace {

constexpr Seconds MESSAGES_FADE_OUT_TIME = 30;
constexpr Seconds HOVER_TIME = 1.3;
constexpr Seconds MOUSE_HOLD_OFF = 1.3;
constexpr Seconds TOUCH_HOLD_OFF = 2;
constexpr double BAR_ALLOWANCE = 34; // the hover area takes in the bar under the window
constexpr double TOP_BAR_TRANSPARENCY = 0.5;
constexpr double CLASSIC_TRANSPARENCY = 0.7;

} // namespace

WindowFader::WindowFader(Client& client, Ref<Frame> window, History& history)
    : client(client), window(std::move(window)), history(history)
{
    // With touch no mouse position is ever recorded, so hovering stays false and the poll fades
    // the background out unless it is held or locked.
    if (!client.device.hasTouch)
        followMouse();
    client.input.Began.connect([this](const Input& input, bool) { onPress(input); });
    client.input.Ended.connect([this](const Input& input, bool) { onRelease(input); });
    client.Stepped.connect(this, &WindowFader::poll);
}

void WindowFader::FadeIn(Seconds duration)
{
    if (fadeLock)
        return;
    fadeBackground(true, duration);
    history.FadeInChats();
    FadeInSignal.fire();
}

void WindowFader::FadeOut(Seconds duration)
{
    if (fadeLock)
        return;
    fadeBackground(false, duration);
    FadeOutSignal.fire();
}

void WindowFader::noteActivity()
{
    history.FadeInChats();
    lastActivity = client.tasks.now();
}

void WindowFader::fadeBackground(bool visible, Seconds duration)
{
    // Set at the start of the fade, so it tells the target and not what is on screen.
    backgroundVisible = visible;
    // Restarts the idle time, so the lines stay for 30 seconds after the background begins to go.
    lastActivity = client.tasks.now();
    history.setScrollingEnabled(visible);

    if (backgroundTweener)
        backgroundTweener->Cancel();
    const double shown = usesTopBar(client) ? TOP_BAR_TRANSPARENCY : CLASSIC_TRANSPARENCY;
    auto& transparency = window->BackgroundTransparency;
    // Starts from the present transparency, so that a fade reversed midway does not jump.
    backgroundTweener =
        TweenProperty(client, window, transparency, transparency, visible ? shown : 1, duration, GetEaseLinear());
}

bool WindowFader::isInHoverArea(Vec2 point) const
{
    Rect area = window->bounds();
    area.Max.Y += BAR_ALLOWANCE;
    return area.touches({point, point});
}

bool WindowFader::IsHovering() const
{
    return lastMousePosition && window->Visible && isInHoverArea(*lastMousePosition);
}

void WindowFader::followMouse()
{
    client.input.Changed.connect([this](const Input& input, bool) {
        if (input.type == InputType::MouseMovement)
            onMouseMoved(input.position);
    });
    window->PointerEntered.connect([this] {
        // A pointer that comes back during a fade-out reverses it at once; otherwise the poll
        // waits for it to rest.
        if (isFading() && !backgroundVisible)
            FadeIn();
    });
    window->PointerLeft.connect([this] {
        if (isFading() && backgroundVisible && !holdOff)
            FadeOut();
    });
}

// A pointer that moves on early in the fade was only passing by.
void WindowFader::onMouseMoved(Vec2 position)
{
    lastMouseMove = client.tasks.now();
    lastMousePosition = position;
    // The tweener exists whenever the background is visible, since `fadeBackground` sets both.
    if (backgroundVisible && backgroundTweener->GetPercentComplete() < 0.5 && !holdOff)
        FadeOut();
}

void WindowFader::onPress(const Input& input)
{
    if (input.isPrimaryPress() && isInHoverArea(input.position)) {
        ++pressCount;
        holdOff = true;
    }
}

void WindowFader::onRelease(const Input& input)
{
    // The release may fall anywhere, so a drag that ends outside the window still ends the hold.
    if (!input.isPrimaryPress() || !holdOff)
        return;
    client.tasks.delay(client.device.hasTouch ? TOUCH_HOLD_OFF : MOUSE_HOLD_OFF, [this, press = pressCount] {
        // A newer press in the area has raised the count, so the timer of an earlier release
        // leaves its hold alone.
        if (press == pressCount)
            holdOff = false;
    });
}

void WindowFader::poll()
{
    if (fadeLock && !client.device.hasTouch && FadeLockValidator && !FadeLockValidator())
        fadeLock = false;

    const Seconds now = client.tasks.now();
    if (IsHovering()) {
        if (!backgroundVisible && now - lastMouseMove > HOVER_TIME)
            FadeIn();
    } else if (backgroundVisible) {
        // While the lock is set this does nothing and is tried again on the next step.
        if (!holdOff)
            FadeOut(QUICK_FADE);
    } else if (now - lastActivity > MESSAGES_FADE_OUT_TIME) {
        // Reached on every step once the time is up; `History` ignores the repeats.
        history.FadeOutChats();
    }
}

} // namespace quelmar::chat
