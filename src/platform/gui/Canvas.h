// Where one GUI object paints itself: its place on screen and the draw list behind it.
#pragma once

#include "platform/gui/DrawList.h"
#include "platform/gui/Rebuilt.h"

namespace quelmar {

// Not a number is invisible.
constexpr double opacityOf(double transparency)
{
    return transparency < 1 ? 1 - std::max(transparency, 0.0) : 0;
}

class Canvas {
public:
    using Shape = decltype(DrawItem::shape);

    Canvas(Rebuilt<DrawItem>& items, const Rect& rect, const Rect& clip, double rotation)
        : items(items), rect(rect), clip(clip), rotation(rotation)
    {
    }

    Vec2 size() const { return rect.size(); }

    // Over the whole object.
    void add(const Shape& shape) { add(shape, {{}, size()}); }

    // Over an area relative to the object's corner.
    void add(const Shape& shape, const Rect& area)
    {
        const Vec2 center = rect.center() + (area.center() - size() / 2).rotated(rotation);
        const Rect placed = rotation == 0 ? area.moved(rect.Min) : Rect::at(center - area.size() / 2, area.size());
        if (area.isEmpty())
            return;
        if (rotation != 0 || placed.touches(clip))
            items.push_back({placed, clip, rotation, shape});
        else
            clipsAway = true;
    }

    // What is added from now on stays inside the object.
    void clipToObject() { clip = rotation == 0 ? clip.intersected(rect) : clip; }

    // Whether something was left out for lying outside the clip.
    bool clippedAway() const { return clipsAway; }

private:
    Rebuilt<DrawItem>& items;
    Rect rect;
    Rect clip;
    double rotation;
    bool clipsAway = false;
};

} // namespace quelmar
