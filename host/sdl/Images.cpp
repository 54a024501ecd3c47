#include "sdl/Images.h"

#include "sdl/Surfaces.h"

#include <SDL_image.h>

#include <array>
#include <cmath>

namespace quelmar::host {
namespace {

constexpr int LONGEST_SIDE = 4096;
constexpr double MOST_SPARE_PIXELS = 1 << 18; // drawn beyond those asked for, when the proportions differ

// At the given width, in its own proportions; at its own size for a width of 0.
Bitmap rasterise(const std::string& svg, int width = 0)
{
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream)
        return {};
    Bitmap bitmap = takeSurface(IMG_LoadSizedSVG_RW(stream, width, 0));
    SDL_RWclose(stream);
    return bitmap;
}

// One of a nine-slice's three columns or rows.
struct Band {
    int sourceBegin = 0;
    int sourceEnd = 0;
    int begin = 0;
    int end = 0;
};

// The edges shrink together when there is no room for them. An empty middle repeats the pixel at its place.
std::array<Band, 3> bandsOf(int sourceLength, int middleBegin, int middleEnd, int length)
{
    middleBegin = std::clamp(middleBegin, 0, sourceLength);
    middleEnd = std::clamp(middleEnd, middleBegin, sourceLength);
    const int edges = middleBegin + sourceLength - middleEnd;
    const int first = edges > length ? (middleBegin * length + edges / 2) / edges : middleBegin;
    const int last = edges > length ? first : length - (sourceLength - middleEnd);
    const int repeated = std::min(middleBegin, sourceLength - 1);
    return {{
        {0, middleBegin, 0, first},
        {repeated, std::max(middleEnd, repeated + 1), first, last},
        {middleEnd, sourceLength, last, length},
    }};
}

Bitmap nineSliced(const Bitmap& source, const Area& center, int width, int height)
{
    Bitmap result(width, height);
    for (const Band& row : bandsOf(source.height(), center.top, center.bottom, height)) {
        for (const Band& column : bandsOf(source.width(), center.left, center.right, width)) {
            result.stretch({column.begin, row.begin, column.end, row.end}, source,
                           {column.sourceBegin, row.sourceBegin, column.sourceEnd, row.sourceEnd});
        }
    }
    return result;
}

} // namespace

Images::Images(std::filesystem::path contentFolder, MissingHandler onMissing)
    : artwork(std::move(contentFolder)), onMissing(std::move(onMissing))
{
}

const Bitmap& Images::get(std::string_view address, int width, int height, const std::optional<Rect>& sliceCenter)
{
    width = std::clamp(width, 1, LONGEST_SIDE);
    height = std::clamp(height, 1, LONGEST_SIDE);
    const std::string name(address);
    const auto center = sliceCenter ? std::optional(Area::snapped(*sliceCenter)) : std::nullopt;
    return sized.get({name, width, height, center}, [&] {
        return center ? nineSliced(original(name), *center, width, height) : scaled(name, width, height);
    });
}

const Bitmap& Images::original(const std::string& address)
{
    return originals.get(address, [&] {
        if (Bitmap bitmap = rasterise(artwork.find(address).value_or("")); !bitmap.area().isEmpty())
            return bitmap;
        if (missing.insert(address).second)
            onMissing(address);
        return rasterise(Artwork::placeholder());
    });
}

// SVG is only drawn in its own proportions: draw it large enough for both directions, then squeeze it.
Bitmap Images::scaled(const std::string& address, int width, int height)
{
    const Bitmap& plain = original(address);
    const Vec2 own = plain.area().rect().size();
    const double affordable = std::sqrt((width * height + MOST_SPARE_PIXELS) / (own.X * own.Y));
    const double scale = std::min(std::max(width / own.X, height / own.Y), affordable);
    const int drawnWidth = std::max(1, static_cast<int>(std::lround(own.X * scale)));

    Bitmap drawn = drawnWidth == plain.width() ? Bitmap() : rasterise(artwork.find(address).value_or(""), drawnWidth);
    const Bitmap& source = drawn.area().isEmpty() ? plain : drawn;
    // The rasteriser rounds its size up, which can add an empty column or row.
    const Area from =
        &source == &plain ? plain.area() : Area::snapped({{}, own * (drawnWidth / own.X)}).intersected(source.area());
    Bitmap result(width, height);
    result.stretch(result.area(), source, from);
    return result;
}

} // namespace quelmar::host
