// Pixels in memory, and the few ways of putting one picture onto another.
#pragma once

#include "platform/gui/Geometry.h"

#include <cstdint>
#include <vector>

namespace quelmar::host {

// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Color between(const Color& from, const Color& to, double fraction);
Pixel toPixel(const Color& color, double opacity = 1);

// `amount` runs from 0 to 255.
constexpr Pixel faded(Pixel pixel, std::uint32_t amount)
{
    const auto twoChannels = [amount](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0x00FF00FF) * amount + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return twoChannels(pixel) | twoChannels(pixel >> 8) << 8;
}

constexpr Pixel over(Pixel top, Pixel bottom)
{
    return top + faded(bottom, 255 - (top >> 24));
}

// Whole pixels; `right` and `bottom` lie just outside.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Each edge goes to the nearest pixel boundary, so that rectangles that touch go on touching.
    static Area snapped(const Rect& rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    Rect rect() const { return {{left, top}, {right, bottom}}; }
    Area intersected(const Area& other) const { return snapped(rect().intersected(other.rect())); }

    friend auto operator<=>(const Area&, const Area&) = default;
};

// Where a picture goes: stretched over `rect`, then turned about its centre.
struct Placement {
    Rect rect;
    Area clip;
    double rotation = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel color = 0);

    int width() const { return columns; }
    int height() const { return rows; }
    Area area() const { return {0, 0, columns, rows}; }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * columns; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * columns; }

    // Both blend with what is there. Unless it is turned, the rectangle is snapped to whole pixels.
    void fill(const Placement& place, Pixel color);
    void draw(const Placement& place, const Bitmap& source, Pixel tint);

    // Replaces the pixels of `to`, which lies inside this bitmap. Nothing outside `from` bleeds in.
    void stretch(const Area& to, const Bitmap& source, const Area& from);

    // Each pixel is as opaque as the most opaque one within a pixel of it.
    Bitmap thickened() const;

private:
    void drawTransformed(const Placement& place, const Bitmap& source, Pixel tint);
    Pixel sample(Vec2 point) const;

    int columns = 0;
    int rows = 0;
    std::vector<Pixel> pixels;
};

} // namespace quelmar::host
