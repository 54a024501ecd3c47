/*
 * Turns the movement, presses and wheel turns of one mouse or finger into events on the GUI
 * objects under it. A press stores what it took hold of in `grip`, moves pull on that, and the
 * release empties it and decides whether a click came of it. Hovering is kept apart from the grip,
 * so an object can stay pressed after the pointer has left it. Handlers run in the middle of these
 * methods and may change both, so loops go over local lists. `position` must be current before the
 * helpers run, as they read it instead of the input's own position.
 */
#include "platform/input/Pointer.h"

#include <cmath>
#include <utility>

namespace quelmar {
namespace {

constexpr double CLICK_TOLERANCE = 8; // pixels that a press may travel before it drags or scrolls instead
constexpr double WHEEL_STEP = 60;     // pixels a notch

using Hits = std::vector<Screen::Hit>;
using Objects = std::vector<Ref<GuiObject>>;

bool contains(const Objects& objects, const Ref<GuiObject>& object)
{
    return std::ranges::find(objects, object) != objects.end();
}

Objects objectsOf(const Hits& hits)
{
    Objects objects;
    for (const auto& hit : hits)
        objects.push_back(hit.object);
    return objects;
}

// The hit objects, then those of their ancestors that also lie under the point.
Objects withAncestors(const Hits& hits, Vec2 point)
{
    Objects objects = objectsOf(hits);
    for (const auto& hit : hits) {
        for (auto above = as<GuiObject>(hit.object->Parent.get()); above; above = as<GuiObject>(above->Parent.get())) {
            if (above->bounds().contains(point) && !contains(objects, above))
                objects.push_back(above);
        }
    }
    return objects;
}

// The active object at which the input stops.
Ref<GuiObject> targetOf(const Hits& hits)
{
    return !hits.empty() && !hits.back().bar && hits.back().object->Active ? hits.back().object : nullptr;
}

// Expects the hit objects first and their ancestors after them. A frame whose whole canvas fits
// has a zero scroll range and is passed over, so the scroll goes to a frame around it.
Ref<ScrollingFrame> firstScrollable(const Objects& objects)
{
    for (const auto& object : objects) {
        auto frame = as<ScrollingFrame>(object);
        if (frame && frame->ScrollingEnabled && frame->scrollRange() != Vec2())
            return frame;
    }
    return nullptr;
}

void showPointer(const Ref<GuiObject>& object, GuiButton::Pointer state)
{
    if (const auto button = as<GuiButton>(object))
        button->showPointer(state);
}

} // namespace

Pointer::Pointer(Screen& screen, ClickHandler onClick) : screen(screen), onClick(std::move(onClick)) {}

bool Pointer::move(const Input& input)
{
    position = input.position;
    // The pull comes before the hit test, so that hovering is judged by where a dragged or
    // scrolled object is now.
    if (grip)
        pull(input);

    const Hits hits = screen.hitsAt(position);
    const Objects under = withAncestors(hits, position);
    hover(under, input);
    // A finger stays with the objects on which it came down.
    for (const auto& object : input.type == InputType::Touch && grip ? Objects(grip->pressed) : under)
        object->InputChanged.fire(input);
    for (const auto& object : under)
        object->PointerMoved.fire(position);
    return targetOf(hits) != nullptr;
}

bool Pointer::press(const Input& input)
{
    position = input.position;
    const Hits hits = screen.hitsAt(position);
    const auto target = targetOf(hits);
    hover(withAncestors(hits, position), input);
    // Runs for a null target too: a press beside the GUI takes the focus from a text box.
    updateFocus(target);
    if (input.type == InputType::MouseButton2)
        rightTarget = target;
    // The grip is in place before the handlers below run. They may let go of it, hence the second
    // look at it before `DragBegan`.
    if (input.isPrimaryPress())
        grab(hits, input);

    for (const auto& object : objectsOf(hits)) {
        object->InputBegan.fire(input);
        if (const auto button = as<GuiButton>(object); button && input.isPrimaryPress())
            button->Pressed.fire(position);
    }
    // The extra `Ref` keeps the object alive should a handler drop the grip, and the `Dim2` is a
    // copy of the position before any pull.
    if (grip && grip->dragged && input.isPrimaryPress())
        Ref<GuiObject>(grip->dragged)->DragBegan.fire(Dim2(grip->dragged->Position));
    return target || (grip && grip->bar);
}

bool Pointer::release(const Input& input)
{
    position = input.position;
    const Hits hits = screen.hitsAt(position);
    const Objects under = objectsOf(hits);
    const auto target = targetOf(hits);
    // Emptied before any handler runs. Another button leaves the grip alone and works with an
    // empty one, so the `held` tests below all fail for it.
    const Grip held = input.isPrimaryPress() ? std::exchange(grip, std::nullopt).value_or(Grip()) : Grip();

    // An object that was pressed but is no longer under the point hears of the end here, and one
    // still under it in the next loop, so the two loops do not both tell it.
    for (const auto& object : held.pressed) {
        showPointer(object, contains(hovered, object) ? GuiButton::Pointer::Over : GuiButton::Pointer::Away);
        if (!contains(under, object))
            object->InputEnded.fire(input);
    }
    for (const auto& object : under) {
        object->InputEnded.fire(input);
        if (const auto button = as<GuiButton>(object); button && input.isPrimaryPress())
            button->Released.fire(position);
    }
    if (held.dragged)
        held.dragged->DragEnded.fire(position);

    // A click needs the release over the object that was pressed: down on A and up on B clicks
    // neither. After a drag or scroll `held.target` is null, which no button equals.
    if (const auto button = as<GuiButton>(target)) {
        if (target == held.target)
            onClick(*button);
        else if (input.type == InputType::MouseButton2 && target == std::exchange(rightTarget, nullptr))
            button->RightClicked.fire();
    }
    // A lifted finger is over nothing, while a mouse goes on hovering where it is.
    if (input.type == InputType::Touch)
        hover({}, input);
    return target || held.bar;
}

bool Pointer::turnWheel(const Input& input)
{
    const Hits hits = screen.hitsAt(position);
    const Objects under = withAncestors(hits, position);
    const auto frame = firstScrollable(under);
    if (frame) {
        // One notch with a delta of 1 takes 60 pixels off the canvas position, and a delta of -2
        // adds 120. Only a frame without vertical range scrolls sideways.
        const double distance = -input.delta.Y * WHEEL_STEP;
        frame->CanvasPosition =
            frame->CanvasPosition + (frame->scrollRange().Y > 0 ? Vec2{0, distance} : Vec2{distance, 0});
    }
    for (const auto& object : under) {
        object->InputChanged.fire(input);
        object->WheelTurned.fire(input.delta.Y);
    }
    return frame || targetOf(hits);
}

void Pointer::letGoIn(const GuiContainer& container)
{
    const auto isIn = [&](const auto& object) { return object && object->isDescendantOf(container); };
    if (isIn(rightTarget))
        rightTarget = nullptr;
    // One held object inside the container is enough to give up the whole hold.
    if (!grip || !(isIn(grip->target) || isIn(grip->dragged) || isIn(grip->scrolled)))
        return;
    showPointer(grip->target, GuiButton::Pointer::Away);
    // `start` and `pressed` stay, so that the release still sends `InputEnded` to the objects that
    // saw the press. Without a target, no click can follow.
    const Grip forgotten = std::exchange(*grip, Grip{.start = grip->start, .pressed = grip->pressed});
    if (const auto dragged = forgotten.dragged) {
        // Takes back only what the drag added: after pulls of 10 and 20 pixels it subtracts 30. A
        // change of position from elsewhere during the drag is thus kept.
        dragged->Position = dragged->Position - Dim2::pixels(forgotten.pulled);
        dragged->DragEnded.fire(forgotten.start);
    }
}

void Pointer::hover(const Objects& objects, const Input& input)
{
    const bool isMouse = input.type != InputType::Touch;
    // Replaced before any handler runs. An object in both lists hears nothing, and all leaving is
    // told before any entering.
    const Objects before = std::exchange(hovered, objects);
    for (const auto& object : before) {
        if (contains(objects, object))
            continue;
        showPointer(object, GuiButton::Pointer::Away);
        object->PointerLeft.fire();
        // For a mouse, being over an object is itself an input that begins and ends. A finger's
        // input begins with the press and ends with the release, so hovering must not send these
        // for it.
        if (isMouse)
            object->InputEnded.fire({.type = InputType::MouseMovement, .state = InputState::End, .position = position});
    }
    for (const auto& object : objects) {
        if (contains(before, object))
            continue;
        showPointer(object, GuiButton::Pointer::Over);
        object->PointerEntered.fire();
        if (isMouse)
            object->InputBegan.fire({.type = InputType::MouseMovement, .position = position});
    }
}

void Pointer::grab(const Hits& hits, const Input& input)
{
    if (grip && grip->dragged) // its release never came
        Ref<GuiObject>(grip->dragged)->DragEnded.fire(position);

    grip = Grip{.start = position, .pressed = objectsOf(hits), .target = targetOf(hits)};
    showPointer(grip->target, GuiButton::Pointer::Down);
    // The order of the cases matters: a bar wins over a drag, and a drag over scrolling by finger.
    // A mouse press that meets neither bar nor draggable target holds only the click.
    if (!hits.empty() && hits.back().bar) {
        grip->scrolled = as<ScrollingFrame>(hits.back().object);
        grip->bar = hits.back().bar;
        // A press beside the thumb brings the thumb there.
        const Rect thumb = grip->scrolled->barThumb(*grip->bar).moved(grip->scrolled->AbsolutePosition);
        // With the thumb's centre at 100 and the press at 140, the thumb is moved by 40. Later
        // pulls add just their own delta.
        if (!thumb.contains(position))
            grip->scrolled->dragThumb(*grip->bar, position - thumb.center());
    } else if (grip->target && grip->target->Draggable) {
        grip->dragged = grip->target;
    } else if (input.type == InputType::Touch) {
        grip->scrolled = firstScrollable(withAncestors(hits, position));
    }
}

void Pointer::pull(const Input& input)
{
    const Vec2 travel = position - grip->start;
    if (const auto dragged = grip->dragged) {
        // The target is not set again during this grip, so going back to the start does not bring
        // the click back. The object itself follows from the first pixel, also within the
        // tolerance.
        if (travel.length() > CLICK_TOLERANCE)
            grip->target = nullptr;
        grip->pulled = grip->pulled + input.delta;
        dragged->Position = dragged->Position + Dim2::pixels(input.delta);
    } else if (const auto frame = grip->scrolled; frame && grip->bar) {
        frame->dragThumb(*grip->bar, input.delta);
    } else if (frame) {
        if (std::abs(frame->scrollRange().Y > 0 ? travel.Y : travel.X) > CLICK_TOLERANCE)
            grip->target = nullptr;
        // While a target is held, the canvas waits for the tolerance to be passed, and what was
        // travelled before is not made up. Three moves of 5 pixels scroll by 0, 5 and 5. Without
        // an active target the first move scrolls at once.
        if (!grip->target)
            frame->CanvasPosition = frame->CanvasPosition - input.delta;
    }
}

void Pointer::updateFocus(const Ref<GuiObject>& target)
{
    const auto box = as<TextBox>(target);
    if (const auto focused = screen.stage.focusedBox; focused && focused != box)
        focused->releaseFocus();
    if (box) {
        box->captureFocus();
        box->placeCaret(position);
    }
}

} // namespace quelmar
