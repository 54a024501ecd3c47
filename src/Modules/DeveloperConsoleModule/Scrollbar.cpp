/*
 * Turns one value between 0 and 1 into the place of the body and the size and place of the thumb.
 * Wheel, arrows and dragging all go through SetValue, which clamps the value and calls refresh.
 * When the body changes size, the value may be worked out backwards from its present offset. The
 * value starts at 1, so a log first shows its newest end.
 */
#include "Modules/DeveloperConsoleModule/Scrollbar.h"

namespace quelmar::console {
namespace {

constexpr double STEP = 120;            // pixels for a click on an arrow or a notch of the wheel
constexpr double SMALLEST_THUMB = 0.1;  // of the track
constexpr double ROUNDING_SLACK = 1e-6; // keeps a value worked out from a whole offset from losing a pixel
constexpr double ARROW_ROOM = Style::HandleHeight + 1;

} // namespace

Scrollbar::Scrollbar(const Primitives& make, Dragging& dragging, Ref<GuiObject> clipping, Ref<GuiObject> content)
    : Frame(make.FolderFrame({prop::Name = "Scrollbar"})), window(std::move(clipping)), body(std::move(content))
{
    const auto grip = make.InvisibleImageLabel({
        prop::Name = "Image",
        prop::Image = addressOf(Icon::Grip, make.client),
        prop::Position = {0.5, -8, 0.5, -8},
        prop::Size = {0, 16, 0, 16},
    });
    track = make.Button({
        prop::Name = "Frame",
        prop::Position = {0, 0, 0, ARROW_ROOM},
        prop::Size = {1, 0, 1, -2 * ARROW_ROOM},
        prop::Parent = Frame,
    });
    // The arrows are children of the track but lie outside it, one pixel from either end, so they
    // vanish along with it.
    addArrow(make, "Up", {0, -ARROW_ROOM}, -1);
    addArrow(make, "Down", {1, 1}, 1);
    thumb = make.Button({prop::Name = "Bar", grip, prop::Parent = track});
    plainStrip = make.Frame({prop::Name = "Frame", prop::Size = FULL_SIZE, prop::Parent = Frame});

    dragging.ConnectButtonDragging(*thumb, [this] { return dragThumb(); });
    window->WheelTurned.connect([this](double notches) { Scroll(-notches * STEP); });
    window->AbsoluteSize.onChange(this, &Scrollbar::refresh);
    body->AbsoluteSize.onChange(this, &Scrollbar::keepBodyInPlace);
    refresh();
}

void Scrollbar::SetValue(double newValue)
{
    // Clamping would let a NaN through, and it would then spoil every position.
    if (std::isnan(newValue))
        return;
    value = std::clamp(newValue, 0.0, 1.0);
    refresh();
}

void Scrollbar::Scroll(double distance)
{
    // In a body of 1200 pixels, a step of 120 adds 0.1 to the value. A body without height is
    // skipped to avoid dividing by zero.
    if (const double height = body->AbsoluteSize->Y; height > 0)
        SetValue(value + distance / height);
}

void Scrollbar::addArrow(const Primitives& make, const std::string& name, Dim top, double direction)
{
    const auto arrow = make.ImageButton({
        prop::Name = name,
        prop::Image = addressOf(Icon::Arrow, make.client),
        prop::Position = Dim2({}, top),
        prop::Size = {1, 0, 0, Style::HandleHeight},
        prop::Rotation = direction > 0 ? 180 : 0,
        prop::Parent = track,
    });
    addColorEffect(make.client, arrow);
    arrow->Clicked.connect([this, direction] { Scroll(direction * STEP); });
}

Dragging::Move Scrollbar::dragThumb()
{
    // The starting value is kept by the move itself, so travel counts from there and not from the
    // latest value. With a track of 300 pixels and a thumb of 100, a travel of 50 adds 0.25.
    return [this, start = value](Vec2 travel) {
        if (const double room = track->AbsoluteSize->Y - thumb->AbsoluteSize->Y; room > 0)
            SetValue(start + travel.Y / room);
    };
}

void Scrollbar::keepBodyInPlace()
{
    const bool isAtAnEnd = value == 0 || value == 1;
    // An offset of -200 with an overflow of 800 means 0.25. If the overflow grows to 1000, the
    // value becomes 0.2 and the offset stays at -200. An overflow of 0 would divide by zero, so
    // the value is kept.
    SetValue(isAtAnEnd || overflow() == 0 ? value : -body->Position->Y.Offset / overflow());
}

void Scrollbar::refresh()
{
    const bool scrolls = overflow() > 0;
    const double share = scrolls ? std::max(window->AbsoluteSize->Y / body->AbsoluteSize->Y, SMALLEST_THUMB) : 1;
    track->Visible = scrolls;
    plainStrip->Visible = !scrolls;
    thumb->Size = {1, 0, share, 0};
    // The thumb moves only through the part of the track it leaves free, so at 1 it ends exactly
    // at the bottom.
    thumb->Position = {0, 0, value * (1 - share), 0};
    // A body shorter than the window has a negative overflow, so at value 1 it rests on the
    // window's bottom edge.
    body->Position = {0, 0, 0, -std::floor(overflow() * value + ROUNDING_SLACK)};
}

} // namespace quelmar::console
