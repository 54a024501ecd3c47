#include "sdl/Painter.h"

#include <cmath>

namespace quelmar::host {
namespace {

constexpr double LONGEST_TURNED_LINE = 8192;

// A part of a placed shape, which turns with it. `part` is given as if the shape were not turned.
Placement partOf(const Placement& whole, const Rect& part)
{
    if (whole.rotation == 0)
        return {part, whole.clip};
    const Vec2 center = whole.rect.center() + (part.center() - whole.rect.center()).rotated(whole.rotation);
    return {Rect::at(center - part.size() / 2, part.size()), whole.clip, whole.rotation};
}

// White wherever either bitmap has ink, as opaque as it is there.
Bitmap silhouetteOf(const Bitmap& letters, const Bitmap& pictures)
{
    Bitmap shape = letters;
    for (int y = 0; y < pictures.height(); ++y) {
        for (int x = 0; x < pictures.width(); ++x)
            shape.row(y)[x] = std::max(shape.row(y)[x], (pictures.row(y)[x] >> 24) * 0x01010101);
    }
    return shape;
}

// Colours white letters row by row, over the outline of them and of the pictures, which keep their own colours.
// The line box starts at row `top`.
Bitmap colored(const Bitmap& letters, const Bitmap& pictures, const TextRun& run, double top)
{
    Bitmap result(letters.width(), letters.height());
    const Rect whole = letters.area().rect();
    if (run.outlineOpacity > 0) {
        result.draw({whole, result.area()}, silhouetteOf(letters, pictures).thickened(),
                    toPixel(run.outlineColor, run.outlineOpacity));
    }
    for (int y = 0; y < letters.height(); ++y) {
        const double depth = std::clamp((y + 0.5 - top) / run.lineHeight, 0.0, 1.0);
        const Pixel ink = toPixel(between(run.color, run.bottomColor, depth), run.opacity);
        result.draw({whole, {0, y, letters.width(), y + 1}}, letters, ink);
    }
    if (pictures.area() == letters.area())
        result.draw({whole, result.area()}, pictures, toPixel(WHITE, run.opacity));
    return result;
}

} // namespace

void Painter::paint(Bitmap& target, const DrawList& list)
{
    for (const DrawItem& item : list.items) {
        const Placement place{item.rect, Area::snapped(item.clip).intersected(target.area()),
                              std::fmod(item.rotation, 360)};
        if (!place.clip.isEmpty() && std::isfinite(item.rect.size().length()))
            std::visit([&](const auto& shape) { paint(target, place, shape); }, item.shape);
    }
}

void Painter::paint(Bitmap& target, const Placement& place, const Fill& fill)
{
    target.fill(place, toPixel(fill.color, fill.opacity));
    if (!(fill.borderWidth > 0))
        return;
    const Rect& inner = place.rect;
    const Rect outer = inner.grown(fill.borderWidth);
    const Rect sides[]{
        {outer.Min, {outer.Max.X, inner.Min.Y}},
        {{outer.Min.X, inner.Max.Y}, outer.Max},
        {{outer.Min.X, inner.Min.Y}, {inner.Min.X, inner.Max.Y}},
        {{inner.Max.X, inner.Min.Y}, {outer.Max.X, inner.Max.Y}},
    };
    for (const Rect& side : sides)
        target.fill(partOf(place, side), toPixel(fill.borderColor, fill.opacity));
}

void Painter::paint(Bitmap& target, const Placement& place, const Picture& picture)
{
    const Area area = Area::snapped(place.rect);
    if (area.isEmpty())
        return;
    const Bitmap& image = images.get(picture.address, area.width(), area.height(), picture.sliceCenter);
    target.draw(place, image, toPixel(picture.tint, picture.opacity));
}

void Painter::paint(Bitmap& target, const Placement& place, const TextRun& run)
{
    // Only the part of a long line that can be seen is drawn, with room for accents and the outline.
    const Vec2 corner = Area::snapped(place.rect).rect().Min;
    const Rect line = Rect::at(corner, place.rect.size()).grown(run.lineHeight / 4 + 2);
    const Rect seen =
        place.rotation == 0 ? place.clip.rect().grown(1) : Rect{corner, corner}.grown(LONGEST_TURNED_LINE);
    const Area shown = Area::snapped(line.intersected(seen));
    if (shown.isEmpty())
        return;

    Bitmap letters(shown.width(), shown.height());
    Bitmap pictures;
    const Vec2 origin = corner - shown.rect().Min;
    fonts.drawLine(letters, pictures, origin, run);
    target.draw(partOf(place, shown.rect()), colored(letters, pictures, run, origin.Y), toPixel(WHITE));
}

} // namespace quelmar::host
