// One installed font file: shaped with HarfBuzz in ems, drawn with FreeType at any size.
#pragma once

#include "sdl/Bitmap.h"
#include "sdl/FaceFinder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace quelmar::host {

class Typeface {
public:
    // A glyph is drawn this many times too wide, so that it can be placed at fractions of a pixel.
    static constexpr int OVERSAMPLING = 4;

    // `left` (in oversampled pixels, for outlines) and `top` lead from the pen on the baseline to the bitmap's corner.
    // Outlines come white; colour glyphs in their own colours, at whole pixels.
    struct Glyph {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    // Raises an error where the file cannot be opened. Each face holds its own FreeType library, so that faces may
    // be opened on one thread and used on another.
    Typeface(const FontFile& found, bool bold);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    double ascent() const;
    double descent() const;

    // Whether its glyphs come in their own colours, which drawing keeps. Otherwise they are white.
    bool isColored() const { return colored; }
    bool isBold() const { return bold; }
    const std::string& path() const { return file; }

    // For shaping, in font units; `unitsPerEm()` of them make an em. Safe to share between threads.
    hb_font_t* shaper() const { return font; }
    double unitsPerEm() const { return units; }

    // Draws a glyph by its index in the face. A face that holds its glyphs as bitmaps of one size has them scaled.
    Glyph draw(std::uint32_t glyph, double pixelsPerEm);

private:
    Glyph drawOutline(std::uint32_t glyph, double pixelsPerEm);
    Glyph drawScaled(std::uint32_t glyph, double pixelsPerEm);

    std::string file;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    hb_font_t* font = nullptr;
    double units = 0;
    double drawingSize = 0;
    std::optional<double> fixedPixelsPerEm; // of a face that has bitmaps only
    bool colored = false;
    bool bold = false;
};

} // namespace quelmar::host
