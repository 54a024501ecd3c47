// One installed font file, measured in ems and drawn at any size.
#pragma once

#include "sdl/Surfaces.h"

#include <optional>
#include <string_view>

struct _TTF_Font; // NOLINT: SDL_ttf's name

namespace quelmar::host {

class Typeface {
public:
    // A glyph is drawn this many times too wide, so that it can be placed at fractions of a pixel.
    static constexpr int OVERSAMPLING = 4;

    // White; `left` (in oversampled pixels) and `top` lead from the pen on the baseline to the bitmap's corner.
    struct Glyph {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    // The first of the families, which are separated by commas, that is installed; else the system's nearest match.
    // Raises an error when there is no font at all.
    Typeface(std::string_view families, bool bold);

    double ascent() const;
    double descent() const;

    // Whether its glyphs come in their own colours, which drawing keeps. Otherwise they are white.
    bool isColored() const { return colored; }

    // Nothing when the face has no glyph for the character.
    std::optional<double> advance(char32_t character) const;

    // A face that holds its glyphs as bitmaps of one size has them scaled to this one.
    Glyph draw(char32_t character, double pixelsPerEm);

private:
    Glyph drawOutline(char32_t character, double pixelsPerEm);
    Glyph drawScaled(char32_t character, double pixelsPerEm);

    Owned<_TTF_Font> measuring;
    Owned<_TTF_Font> drawing;
    double drawingSize = 0;
    double unitsPerEm = 0;                  // of the measuring font's metrics
    std::optional<double> fixedPixelsPerEm; // of a face that has bitmaps only
    bool colored = false;
};

} // namespace quelmar::host
