/*
 * Blends, scales and turns premultiplied pictures in memory. fill() and draw() work row by row as
 * long as the placement is not turned and, for draw(), the snapped size equals the source's;
 * otherwise drawTransformed() walks the target's pixels and asks sample() for the colour that
 * belongs at each. stretch() replaces pixels instead of blending them, filtering across and then
 * down with weights from tapsFor(). The blending paths cut their work to the clip and the bitmap,
 * while stretch() leaves that to its caller.
 */
#include "sdl/Bitmap.h"

#include <cmath>

namespace quelmar::host {
namespace {

constexpr Pixel OPAQUE_WHITE = 0xFFFFFFFF;
constexpr double FARTHEST_PIXEL = 1e8;

// Not a number gives the low end.
double bounded(double value, double low, double high)
{
    return value > low ? std::min(value, high) : low;
}

std::uint32_t toByte(double fraction)
{
    return static_cast<std::uint32_t>(bounded(fraction, 0, 1) * 255 + 0.5);
}

Pixel tinted(Pixel pixel, Pixel tint)
{
    if (tint == OPAQUE_WHITE)
        return pixel;
    Pixel result = 0;
    // Adding 127 rounds to the nearest: 200 tinted by 128 gives (25600 + 127) / 255 = 100.
    for (int shift = 0; shift < 32; shift += 8)
        result |= ((pixel >> shift & 255) * (tint >> shift & 255) + 127) / 255 << shift;
    return result;
}

// The weights add up to 255 and neither share exceeds its own, so no channel carries into the
// next.
Pixel mixed(Pixel from, Pixel to, std::uint32_t amount)
{
    return from == to ? from : faded(from, 255 - amount) + faded(to, amount);
}

// The source pixels that make up one stretched pixel.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// A tent filter, as wide as the larger of the two pixels, that stays within the source's range.
std::vector<Taps> tapsFor(int count, int sourceBegin, int sourceEnd)
{
    const double step = static_cast<double>(sourceEnd - sourceBegin) / count;
    // Halving a line of 4 gives step 2, reach 1.5 and a first centre of 0.5, so pixels 0 and 1
    // count 0.5 each. Doubling a line of 2 keeps the reach at 1, and the second centre, 0.25,
    // takes 0.75 and 0.25 of them.
    const double reach = std::max(1.0, (step + 1) / 2);
    std::vector<Taps> all(static_cast<std::size_t>(count));
    double center = sourceBegin + step / 2 - 0.5;
    for (Taps& taps : all) {
        taps.first = std::max(sourceBegin, static_cast<int>(std::floor(center - reach)) + 1);
        float total = 0;
        for (int at = taps.first; at < sourceEnd && at < center + reach; ++at)
            total += taps.weights.emplace_back(std::min(1.0, reach - std::abs(at - center)));
        // Taps cut off at the source's ends leave a smaller total; undivided, the borders would
        // come out fainter.
        for (float& weight : taps.weights)
            weight /= total;
        center += step;
    }
    return all;
}

// `stride` is the distance between neighbouring taps: 1 along a row, the bitmap's width down a
// column.
Pixel filtered(const Pixel* line, std::ptrdiff_t stride, const Taps& taps)
{
    const Pixel* source = line + taps.first * stride;
    if (taps.weights.size() == 1)
        return *source;
    float sums[4]{};
    for (std::size_t tap = 0; tap < taps.weights.size(); ++tap) {
        const Pixel pixel = source[static_cast<std::ptrdiff_t>(tap) * stride];
        for (int channel = 0; channel < 4; ++channel)
            sums[channel] += taps.weights[tap] * static_cast<float>(pixel >> channel * 8 & 255);
    }
    Pixel result = 0;
    for (int channel = 0; channel < 4; ++channel)
        result |= static_cast<Pixel>(sums[channel] + 0.5F) << channel * 8;
    return result;
}

} // namespace

Color between(const Color& from, const Color& to, double fraction)
{
    return {std::lerp(from.R, to.R, fraction), std::lerp(from.G, to.G, fraction), std::lerp(from.B, to.B, fraction)};
}

// Fading the opaque colour scales alpha and colour alike, which gives the premultiplied form: full
// red at opacity 0.5 is 0xFFFF0000 faded by 128, or 0x80800000.
Pixel toPixel(const Color& color, double opacity)
{
    return faded(0xFF000000 | toByte(color.R) << 16 | toByte(color.G) << 8 | toByte(color.B), toByte(opacity));
}

Area Area::snapped(const Rect& rect)
{
    // Bounding keeps the cast and later widths within an int. Halves go the same way on either
    // side of 0: 2.5 to 3, -2.5 to -2.
    const auto snap = [](double edge) {
        return static_cast<int>(std::floor(bounded(edge, -FARTHEST_PIXEL, FARTHEST_PIXEL) + 0.5));
    };
    return {snap(rect.Min.X), snap(rect.Min.Y), snap(rect.Max.X), snap(rect.Max.Y)};
}

Bitmap::Bitmap(int width, int height, Pixel color)
    : columns(width), rows(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color)
{
}

void Bitmap::fill(const Placement& place, Pixel color)
{
    if (place.rotation != 0)
        return drawTransformed(place, Bitmap(1, 1, color), OPAQUE_WHITE);
    const Area shown = Area::snapped(place.rect).intersected(place.clip).intersected(area());
    for (int y = shown.top; y < shown.bottom; ++y) {
        Pixel* target = row(y);
        for (int x = shown.left; x < shown.right; ++x)
            target[x] = over(color, target[x]);
    }
}

void Bitmap::draw(const Placement& place, const Bitmap& source, Pixel tint)
{
    const Area whole = Area::snapped(place.rect);
    if (place.rotation != 0 || whole.width() != source.columns || whole.height() != source.rows)
        return drawTransformed(place, source, tint);
    const Area shown = whole.intersected(place.clip).intersected(area());
    for (int y = shown.top; y < shown.bottom; ++y) {
        Pixel* target = row(y);
        const Pixel* from = source.row(y - whole.top);
        for (int x = shown.left; x < shown.right; ++x) {
            if (const Pixel pixel = from[x - whole.left])
                target[x] = over(tinted(pixel, tint), target[x]);
        }
    }
}

void Bitmap::drawTransformed(const Placement& place, const Bitmap& source, Pixel tint)
{
    const Vec2 size = place.rect.size();
    const Vec2 center = place.rect.center();
    // The scale below divides by the size, and sample() needs at least one pixel.
    if (source.pixels.empty() || place.rect.isEmpty())
        return;
    // The target's axes as the unturned picture sees them, so that `local` is a place in the
    // picture, measured from its top left corner.
    const Vec2 across = Vec2{1, 0}.rotated(-place.rotation);
    const Vec2 down{-across.Y, across.X};
    // Half the extent of the turned rectangle: 40 by 10 at a quarter turn reaches 5 sideways and
    // 20 up and down. The pixel added below leaves room for the soft edge.
    const Vec2 reach = Vec2{std::abs(across.X) * size.X + std::abs(across.Y) * size.Y,
                            std::abs(down.X) * size.X + std::abs(down.Y) * size.Y} /
                       2;
    const Rect bounds = Rect{center - reach, center + reach}.grown(1);
    const Area shown = Area::snapped(bounds).intersected(place.clip).intersected(area());
    const Vec2 scale{source.columns / size.X, source.rows / size.Y};
    for (int y = shown.top; y < shown.bottom; ++y) {
        for (int x = shown.left; x < shown.right; ++x) {
            const Vec2 local = across * (x + 0.5 - center.X) + down * (y + 0.5 - center.Y) + size / 2;
            const Vec2 inside = min(local, size - local);
            // The distance to the nearest edge becomes coverage: none half a pixel outside, 128 on
            // the edge, full from half a pixel inside.
            if (const auto coverage = toByte(std::min(inside.X, inside.Y) + 0.5)) {
                const Pixel pixel = source.sample({local.X * scale.X, local.Y * scale.Y});
                row(y)[x] = over(faded(tinted(pixel, tint), coverage), row(y)[x]);
            }
        }
    }
}

Pixel Bitmap::sample(Vec2 point) const
{
    // Pixel centres lie at halves, so 2.25 becomes 1.75: pixel 1 mixed with 191 parts in 255 of
    // pixel 2. Beyond the outermost centres the border pixel goes on.
    const double x = bounded(point.X - 0.5, 0, columns - 1);
    const double y = bounded(point.Y - 0.5, 0, rows - 1);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto along = [&](const Pixel* line) {
        return mixed(line[left], line[std::min(left + 1, columns - 1)], toByte(x - left));
    };
    return mixed(along(row(top)), along(row(std::min(top + 1, rows - 1))), toByte(y - top));
}

void Bitmap::stretch(const Area& to, const Bitmap& source, const Area& from)
{
    if (to.isEmpty() || from.isEmpty())
        return;
    // As wide as `to` but still as high as `from`, which is why the second pass counts its source
    // rows from 0.
    Bitmap widened(to.width(), from.height());
    const auto acrossTaps = tapsFor(to.width(), from.left, from.right);
    for (int y = 0; y < from.height(); ++y) {
        Pixel* target = widened.row(y);
        for (const Taps& taps : acrossTaps)
            *target++ = filtered(source.row(from.top + y), 1, taps);
    }
    int y = to.top;
    for (const Taps& taps : tapsFor(to.height(), 0, from.height())) {
        Pixel* target = row(y++) + to.left;
        for (int x = 0; x < to.width(); ++x)
            target[x] = filtered(widened.row(0) + x, widened.columns, taps);
    }
}

Bitmap Bitmap::thickened() const
{
    constexpr std::uint32_t DIAGONAL_STRENGTH = 190;
    Bitmap thick(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Pixel pixel = row(y)[x];
            if (pixel == 0)
                continue;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, rows - 1); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, columns - 1); ++nearX) {
                    Pixel& target = thick.row(nearY)[nearX];
                    // Alpha is the highest byte, so the larger number is the more opaque pixel.
                    // Writing to a second bitmap keeps a spread pixel from spreading again.
                    target = std::max(target, nearX == x || nearY == y ? pixel : faded(pixel, DIAGONAL_STRENGTH));
                }
            }
        }
    }
    return thick;
}

} // namespace quelmar::host
