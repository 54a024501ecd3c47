// The mouse or one finger on its way over the GUI: hovering, presses, clicks, drags and scrolling.
#pragma once

#include "platform/gui/Screen.h"

namespace quelmar {

// Each operation returns whether the GUI took the input.
class Pointer {
public:
    using ClickHandler = std::function<void(GuiButton&)>;

    Pointer(Screen& screen, ClickHandler onClick);

    bool move(const Input& input);
    bool press(const Input& input);
    bool release(const Input& input);
    bool turnWheel(const Input& input);

    // Forgets what a press holds in a container that the engine hides: no click comes of it, a scroll stops, and a drag
    // ends where it began.
    void letGoIn(const GuiContainer& container);

    Vec2 position;

private:
    using Objects = std::vector<Ref<GuiObject>>;

    // What the primary button or the finger has got hold of.
    struct Grip {
        Vec2 start;
        Objects pressed;
        Ref<GuiObject> target; // gets the click; null once the press has become a drag or a scroll
        Ref<GuiObject> dragged;
        Vec2 pulled; // how far the drag has moved it
        Ref<ScrollingFrame> scrolled;
        std::optional<Axis> bar; // without it a finger scrolls the canvas itself
    };

    void hover(const Objects& objects, const Input& input);
    void grab(const std::vector<Screen::Hit>& hits, const Input& input);
    void pull(const Input& input);
    void updateFocus(const Ref<GuiObject>& target);

    Screen& screen;
    ClickHandler onClick;
    Objects hovered;
    std::optional<Grip> grip;
    Ref<GuiObject> rightTarget;
};

} // namespace quelmar
