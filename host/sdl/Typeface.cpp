#include "sdl/Typeface.h"

#include "platform/runtime/Error.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace quelmar::host {
namespace {

constexpr int MEASURING_SIZE = 2000; // so large that rounding to pixels loses nothing
constexpr int POINTS_PER_INCH = 72;

std::string findFontFile(std::string_view families, bool bold)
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
    return reinterpret_cast<const char*>(file);
}

// SDL_ttf counts its users, so each font holds the library for as long as it lives.
Owned<TTF_Font> openFont(const std::string& file, int hinting)
{
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), MEASURING_SIZE) : nullptr;
    if (!font)
        throw Error("cannot open the font " + file + ": " + SDL_GetError());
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
    const std::string file = findFontFile(families, bold);
    measuring = openFont(file, TTF_HINTING_NONE);
    drawing = openFont(file, TTF_HINTING_LIGHT); // sharpens heights and leaves widths alone
}

double Typeface::ascent() const
{
    return static_cast<double>(TTF_FontAscent(measuring.get())) / MEASURING_SIZE;
}

double Typeface::descent() const
{
    return static_cast<double>(-TTF_FontDescent(measuring.get())) / MEASURING_SIZE;
}

std::optional<double> Typeface::advance(char32_t character) const
{
    int advance = 0;
    if (!TTF_GlyphIsProvided32(measuring.get(), character) ||
        TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return std::nullopt;
    return static_cast<double>(advance) / MEASURING_SIZE;
}

Typeface::Glyph Typeface::draw(char32_t character, double pixelsPerEm)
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

} // namespace quelmar::host
