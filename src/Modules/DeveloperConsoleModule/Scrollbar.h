// The vertical scroll bar of the console's content.
#pragma once

#include "Modules/DeveloperConsoleModule/Dragging.h"
#include "Modules/DeveloperConsoleModule/Primitives.h"

namespace quelmar::console {

class Scrollbar {
public:
    // Moves `body` inside the clipping `window`. A body at its top or bottom stays there when it changes size;
    // anywhere between, it keeps its place on screen.
    Scrollbar(const Primitives& make, Dragging& dragging, Ref<GuiObject> window, Ref<GuiObject> body);

    // From 0, the top of the body, to 1, its bottom.
    double GetValue() const { return value; }
    void SetValue(double newValue);

    // Moves the value by the distance's share of the whole body.
    void Scroll(double distance);

    const Ref<quelmar::Frame> Frame;

private:
    void addArrow(const Primitives& make, const std::string& name, Dim top, double direction);
    Dragging::Move dragThumb();
    void keepBodyInPlace();
    void refresh();

    double overflow() const { return body->AbsoluteSize->Y - window->AbsoluteSize->Y; }

    Ref<GuiObject> window;
    Ref<GuiObject> body;
    Ref<TextButton> thumb;
    Ref<TextButton> track;
    Ref<quelmar::Frame> plainStrip; // in place of the track while everything fits
    double value = 1;
};

} // namespace quelmar::console
