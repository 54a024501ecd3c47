/*
 * Derives a frame's scroll range, content area and bars from its canvas size in pixels and its
 * canvas position. Scrolling to an area and dragging a thumb only write the position. The write
 * hooks then clamp it, so those callers need not check the range themselves.
 */
#include "platform/gui/ScrollingFrame.h"

#include "platform/gui/Canvas.h"

namespace quelmar {
namespace {

constexpr double SHORTEST_THUMB = 2.5; // bar thicknesses

double along(Axis axis, Vec2 vector)
{
    return axis == Axis::X ? vector.X : vector.Y;
}

Vec2 unit(Axis axis)
{
    return axis == Axis::X ? Vec2{1, 0} : Vec2{0, 1};
}

} // namespace

ScrollingFrame::ScrollingFrame()
{
    Clips.setQuietly(true);
    Selectable.setQuietly(true);
}

Vec2 ScrollingFrame::canvasPixels() const
{
    // At least the frame's size on each axis, so the scroll range is never negative.
    return max(size(), CanvasSize->resolve(size()));
}

Vec2 ScrollingFrame::scrollRange() const
{
    return canvasPixels() - size();
}

Vec2 ScrollingFrame::withinRange(Vec2 position) const
{
    return min(scrollRange(), max({}, position));
}

Rect ScrollingFrame::contentArea() const
{
    return Rect::at(Vec2() - withinRange(CanvasPosition), canvasPixels());
}

void ScrollingFrame::reveal(const Rect& area)
{
    const Rect window = bounds();
    // An area past the far edge scrolls on, but no further than brings its near edge to the
    // window's, so of an area larger than the window the beginning shows. One before the near edge
    // scrolls back, and one inside gives 0.
    const Vec2 shift = min(area.Min - window.Min, max(area.Max - window.Max, {}));
    CanvasPosition = withinRange(CanvasPosition) + shift;
}

Rect ScrollingFrame::barTrack(Axis axis) const
{
    if (along(axis, scrollRange()) <= 0 || !(BarThickness > 0))
        return {};
    return axis == Axis::X ? Rect{{0, size().Y - BarThickness}, size()} : Rect{{size().X - BarThickness, 0}, size()};
}

Rect ScrollingFrame::barThumb(Axis axis) const
{
    const Rect track = barTrack(axis);
    if (track.isEmpty())
        return {};
    const double room = along(axis, size());
    const double inProportion = room * room / along(axis, canvasPixels());
    // A frame of 100 on a canvas of 400 gives 25 in proportion, but a bar 12 thick needs 30, which
    // leaves 70 spare. At position 150 of 300 the thumb starts at 35.
    const double spare = room - std::min(room, std::max(inProportion, SHORTEST_THUMB * BarThickness));
    const double start = spare * along(axis, withinRange(CanvasPosition)) / along(axis, scrollRange());
    return Rect{track.Min, track.Max - unit(axis) * spare}.moved(unit(axis) * start);
}

void ScrollingFrame::dragThumb(Axis axis, Vec2 movement)
{
    // The inverse of the thumb's placing: with 70 spare and a range of 300, 7 pixels scroll by 30.
    // Without a bar, or with a thumb that fills its track, nothing is spare and nothing moves.
    const double spare = along(axis, barTrack(axis).size() - barThumb(axis).size());
    if (spare > 0)
        CanvasPosition = CanvasPosition + unit(axis) * (along(axis, movement) * along(axis, scrollRange()) / spare);
}

void ScrollingFrame::paintBars(Canvas& canvas) const
{
    canvas.add(Picture{.address = BarMiddleImage.get()}, barThumb(Axis::X));

    const Rect thumb = barThumb(Axis::Y);
    // At most half the thumb, so that the two caps never overlap.
    const Vec2 cap{0, std::min(BarThickness.get(), thumb.size().Y / 2)};
    const Vec2 capSize{thumb.size().X, cap.Y};
    canvas.add(Picture{.address = BarTopImage.get()}, Rect::at(thumb.Min, capSize));
    canvas.add(Picture{.address = BarMiddleImage.get()}, {thumb.Min + cap, thumb.Max - cap});
    canvas.add(Picture{.address = BarBottomImage.get()}, {thumb.Max - capSize, thumb.Max});
}

void ScrollingFrame::onPropertyWritten(const PropertyBase& written)
{
    GuiObject::onPropertyWritten(written);
    if (&written == &CanvasPosition) {
        CanvasPosition.setQuietly(withinRange(CanvasPosition));
        invalidateExtent();
    } else if (&written == &CanvasSize) {
        invalidateSize();
        invalidateParentExtent();
    }
}

void ScrollingFrame::afterPropertyWritten(const PropertyBase& written)
{
    GuiObject::afterPropertyWritten(written);
    // A new size can shrink the range, so the position is written again to be clamped to it.
    if (&written == &CanvasSize || &written == &Size)
        CanvasPosition = withinRange(CanvasPosition);
    if (&written == &CanvasSize || &written == &CanvasPosition)
        pollSubtree();
}

} // namespace quelmar
