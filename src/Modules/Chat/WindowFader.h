// When the chat window's background and its lines fade: by the pointer, by request and by the clock.
#pragma once

#include "Modules/Chat/History.h"

namespace quelmar::chat {

class WindowFader {
public:
    static constexpr Seconds SLOW_FADE = 0.75;
    static constexpr Seconds QUICK_FADE = 0.25;

    WindowFader(Client& client, Ref<Frame> window, History& history);

    // Of the background. Neither does anything while the fade lock is set.
    void FadeIn(Seconds duration = SLOW_FADE);
    void FadeOut(Seconds duration = SLOW_FADE);
    void SetFadeLock(bool lock) { fadeLock = lock; }

    // Shows the lines, and starts the time after which they fade anew.
    void noteActivity();

    // Without touch, a lock is lifted once this answers false.
    std::function<bool()> FadeLockValidator;

    Event<> FadeInSignal;
    Event<> FadeOutSignal;

private:
    void fadeBackground(bool visible, Seconds duration);
    bool isFading() const { return backgroundTweener && !backgroundTweener->IsFinished(); }
    bool isInHoverArea(Vec2 point) const;
    bool IsHovering() const;
    void followMouse();
    void onMouseMoved(Vec2 position);
    void onPress(const Input& input);
    void onRelease(const Input& input);
    void poll();

    Client& client;
    const Ref<Frame> window;
    History& history;
    Ref<PropertyTweener> backgroundTweener;
    bool backgroundVisible = false; // or fading in
    bool fadeLock = false;
    bool holdOff = false; // keeps the background while the user drags the scroll bar
    int pressCount = 0;
    Seconds lastActivity = 0;
    Seconds lastMouseMove = 0;
    std::optional<Vec2> lastMousePosition;
};

} // namespace quelmar::chat
