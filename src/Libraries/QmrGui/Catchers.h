// The invisible full-screen buttons through which a widget follows the pointer beyond its own objects.
// Neither outlives its widget, so none is ever left in the way.
#pragma once

#include "platform/Platform.h"

namespace quelmar::widgets {

// Lies hidden in the screen root until its widget shows it.
class AreaSoak {
public:
    AreaSoak(Object& widgetRoot, Body<TextButton> look);
    AreaSoak(const AreaSoak&) = delete;
    ~AreaSoak();

    // From now on it moves with the widget from one screen root to another.
    void follow(Object& widgetRoot);

    TextButton* operator->() const { return button.get(); }

private:
    const Ref<TextButton> button;
};

// What the user's hand does to one scroll frame: it holds a button down or drags a thumb, until the release anywhere.
class ScrollHand {
public:
    // The catcher goes into the screen root above `bar`.
    ScrollHand(Tasks& tasks, Object& widgetRoot, Ref<GuiObject> bar);
    ScrollHand(const ScrollHand&) = delete;
    ~ScrollHand();

    // Makes one step, then repeats it ever faster while the button is held and `mayRepeat` agrees. Waits to the end.
    void hold(const Job& step, const std::function<bool()>& mayRepeat = {});

    // Reports each of the pointer's heights.
    void drag(std::function<void(double y)> onMove);

    // A release on the button ends a hold even where the button lies above the catcher.
    void stopOnRelease(GuiButton& button);

    void release();

private:
    void grab();

    Tasks& tasks;
    const Ref<GuiObject> bar;
    const Ref<ImageButton> catcher;
    int scrollStamp = 0; // a hold lasts while this stays as it was at the press
    Connections moves;
    Connections releases;
};

} // namespace quelmar::widgets
