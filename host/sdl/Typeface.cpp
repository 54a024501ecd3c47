#include "sdl/Typeface.h"

#include "platform/runtime/Error.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace quelmar::host {
namespace {

constexpr int MEASURING_SIZE = 2000; // so large that rounding to pixels loses nothing
constexpr int POINTS_PER_INCH = 72;

// Where a face lies, and what drawing it needs to know before the face is open.
struct FontFile {
    std::string path;
    int index = 0; // within a collection
    std::optional<double> fixedPixelsPerEm;
    bool colored = false;
};

// The size that SDL_ttf picks when a face has only bitmaps, which is the largest, last of the sizes.
std::optional<double> largestFixedSize(FcPattern* match)
{
    FcBool outline = FcTrue;
    if (FcPatternGetBool(match, FC_OUTLINE, 0, &outline) != FcResultMatch || outline)
        return std::nullopt;
    std::optional<double> largest;
    double size = 0;
    for (int at = 0; FcPatternGetDouble(match, FC_PIXEL_SIZE, at, &size) == FcResultMatch; ++at) {
        if (size > 0)
            largest = size;
    }
    return largest;
}

FontFile findFontFile(std::string_view families, bool bold)
{
    const std::string name = std::string(families) + (bold ? ":bold" : ":regular") + ":scalable=true";
    const Owned<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Error("no font is installed");
    FontFile found{reinterpret_cast<const char*>(file)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    FcBool colored = FcFalse;
    found.colored = FcPatternGetBool(match.get(), FC_COLOR, 0, &colored) == FcResultMatch && colored;
    found.fixedPixelsPerEm = largestFixedSize(match.get());
    return found;
}

// SDL_ttf counts its users, so each font holds the library for as long as it lives.
Owned<TTF_Font> openFont(const FontFile& file, int hinting)
{
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFontIndex(file.path.c_str(), MEASURING_SIZE, file.index) : nullptr;
    if (!font)
        throw Error("cannot open the font " + file.path + ": " + SDL_GetError());
    TTF_SetFontHinting(font, hinting);
    const auto close = [](TTF_Font* open) {
        TTF_CloseFont(open);
        TTF_Quit();
    };
    return {font, close};
}

} // namespace

Typeface::Typeface(std::string_view families, bool bold) : measuring(nullptr, nullptr), drawing(nullptr, nullptr)
{
    const FontFile file = findFontFile(families, bold);
    measuring = openFont(file, TTF_HINTING_NONE);
    drawing = openFont(file, TTF_HINTING_LIGHT); // sharpens heights and leaves widths alone
    fixedPixelsPerEm = file.fixedPixelsPerEm;
    unitsPerEm = fixedPixelsPerEm.value_or(MEASURING_SIZE);
    colored = file.colored;
}

double Typeface::ascent() const
{
    return TTF_FontAscent(measuring.get()) / unitsPerEm;
}

double Typeface::descent() const
{
    return -TTF_FontDescent(measuring.get()) / unitsPerEm;
}

std::optional<double> Typeface::advance(char32_t character) const
{
    int advance = 0;
    if (!TTF_GlyphIsProvided32(measuring.get(), character) ||
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return std::nullopt;
    return advance / unitsPerEm;
}

Typeface::Glyph Typeface::draw(char32_t character, double pixelsPerEm)
{
    return fixedPixelsPerEm ? drawScaled(character, pixelsPerEm) : drawOutline(character, pixelsPerEm);
}

Typeface::Glyph Typeface::drawOutline(char32_t character, double pixelsPerEm)
{
    TTF_Font* font = drawing.get();
    if (pixelsPerEm != drawingSize) {
        // Sizes are whole points, so the fraction goes into the resolution.
        const auto resolution = static_cast<unsigned>(std::lround(std::max(pixelsPerEm, 1.0) * POINTS_PER_INCH));
        TTF_SetFontSizeDPI(font, 1, resolution * OVERSAMPLING, resolution);
        drawingSize = pixelsPerEm;
    }
    int left = 0;
    int height = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &height, nullptr);
    return {takeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})), std::min(left, 0),
            -std::max(height, TTF_FontAscent(font))};
}

Typeface::Glyph Typeface::drawScaled(char32_t character, double pixelsPerEm)
{
    TTF_Font* font = drawing.get();
    int left = 0;
    int height = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &height, nullptr);
    const Bitmap full = takeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // SDL_ttf keeps each glyph that it renders. These are large and drawn once for each size, so it lets them go.
    TTF_SetFontSizeDPI(font, MEASURING_SIZE, 0, 0);

    const double scale = std::max(pixelsPerEm, 1.0) / *fixedPixelsPerEm;
    const auto scaled = [scale](int length, int oversampling = 1) {
        return static_cast<int>(std::lround(length * scale * oversampling));
    };
    Bitmap glyph(std::max(scaled(full.width(), OVERSAMPLING), 1), std::max(scaled(full.height()), 1));
    glyph.stretch(glyph.area(), full, full.area());
    return {std::move(glyph), scaled(std::min(left, 0), OVERSAMPLING), -scaled(std::max(height, TTF_FontAscent(font)))};
}

} // namespace quelmar::host
