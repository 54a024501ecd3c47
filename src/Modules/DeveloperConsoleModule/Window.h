// The console's window: the title bar, the corners, the gear and the empty areas that the tabs and options fill.
#pragma once

#include "Modules/DeveloperConsoleModule/Scrollbar.h"

namespace quelmar::console {

class Window {
public:
    Window(const Primitives& make, const Ref<Object>& parent);

    // Showing puts the window back at its default size and place. Either way every drag ends.
    void setVisible(bool visible);

    Event<> ExitClicked;

    const Ref<quelmar::Frame> body;      // moved by the scroll bar; every tab's body lies in it
    const Ref<quelmar::Frame> content;   // shows a part of the body
    const Ref<quelmar::Frame> container; // the area below the tab strip
    const Ref<quelmar::Frame> tabStrip;
    const Ref<quelmar::Frame> options;
    const Ref<TextButton> Frame;

private:
    void addTitleBar();
    void addExitCorner();
    void addResizeCorner();
    void addGear();
    void toggleOptions();

    void ResetFrameDimensions();
    void SetFrameSize(Vec2 size);
    void SetFramePosition(Vec2 position);

    const Primitives& make;
    Dragging dragging;
    Ref<quelmar::Frame> interior;
    Ref<quelmar::Frame> optionsClip;
    Ref<ImageLabel> gear;
    Connections gearTurn;
    bool optionsAreOpen = false;

public:
    Scrollbar WindowScrollbar;
};

} // namespace quelmar::console
