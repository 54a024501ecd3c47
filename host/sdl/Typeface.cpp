#include "sdl/Typeface.h"

#include "platform/runtime/Error.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quelmar::host {
namespace {

constexpr double SUBPIXELS = 64; // FreeType's 26.6 fixed point
constexpr int POINTS_PER_INCH = 72;

// The largest of a bitmap face's sizes, which scales down best.
std::optional<int> largestStrike(FT_Face face)
{
    if (FT_IS_SCALABLE(face) && !FT_HAS_COLOR(face))
        return std::nullopt;
    std::optional<int> largest;
    for (int at = 0; at < face->num_fixed_sizes; ++at) {
        if (!largest || face->available_sizes[at].y_ppem > face->available_sizes[*largest].y_ppem)
            largest = at;
    }
    return largest;
}

// FreeType's colour bitmaps are blue, green, red and alpha, premultiplied, which is ours in another order; its grey
// ones give only the coverage.
Bitmap fromFreeType(const FT_Bitmap& source)
{
    const bool colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < bitmap.height(); ++y) {
        const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        Pixel* to = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x, from += colored ? 4 : 1)
            to[x] = colored ? Pixel(from[3]) << 24 | Pixel(from[2]) << 16 | Pixel(from[1]) << 8 | from[0]
                            : from[0] * 0x01010101U;
    }
    return bitmap;
}

} // namespace

Typeface::Typeface(const FontFile& found, bool bold) : file(found.path), bold(bold)
{
    if (FT_Init_FreeType(&library) != 0)
        throw Error("cannot start the font engine");
    if (FT_New_Face(library, file.c_str(), found.index, &face) != 0) {
        FT_Done_FreeType(library);
        throw Error("cannot open the font " + file);
    }
    if (const auto strike = largestStrike(face)) {
        FT_Select_Size(face, *strike);
        fixedPixelsPerEm = face->available_sizes[*strike].y_ppem / SUBPIXELS;
    }
    colored = found.colored || FT_HAS_COLOR(face);

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* shapes = hb_face_create(blob, static_cast<unsigned>(found.index));
    hb_blob_destroy(blob);
    units = hb_face_get_upem(shapes); // FreeType gives none for a face of bitmaps only
    font = hb_font_create(shapes);
    hb_face_destroy(shapes);
    hb_font_set_scale(font, static_cast<int>(units), static_cast<int>(units));
    hb_font_make_immutable(font);
}

Typeface::~Typeface()
{
    hb_font_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// As FreeType reads them, where it can; it has none for a face of bitmaps only.
double Typeface::ascent() const
{
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    return (face->units_per_EM > 0 ? face->ascender : extents.ascender) / units;
}

double Typeface::descent() const
{
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    return -(face->units_per_EM > 0 ? face->descender : extents.descender) / units;
}

Typeface::Glyph Typeface::draw(std::uint32_t glyph, double pixelsPerEm)
{
    return fixedPixelsPerEm ? drawScaled(glyph, pixelsPerEm) : drawOutline(glyph, pixelsPerEm);
}

Typeface::Glyph Typeface::drawOutline(std::uint32_t glyph, double pixelsPerEm)
{
    if (pixelsPerEm != drawingSize) {
        // Oversampled across only, so that hinting sharpens heights and leaves widths alone.
        const auto size = static_cast<FT_F26Dot6>(std::lround(std::max(pixelsPerEm, 1.0) * SUBPIXELS));
        FT_Set_Char_Size(face, 0, size, POINTS_PER_INCH * OVERSAMPLING, POINTS_PER_INCH);
        drawingSize = pixelsPerEm;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    return {fromFreeType(slot->bitmap), slot->bitmap_left, -slot->bitmap_top};
}

// Straight to the size asked for, in one pass; a colour glyph is not placed at fractions of a pixel.
Typeface::Glyph Typeface::drawScaled(std::uint32_t glyph, double pixelsPerEm)
{
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    const Bitmap full = fromFreeType(slot->bitmap);
    const double scale = std::max(pixelsPerEm, 1.0) / *fixedPixelsPerEm;
    const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    Bitmap drawn(std::max(scaled(full.width()), 1), std::max(scaled(full.height()), 1));
    if (!full.area().isEmpty())
        drawn.stretch(drawn.area(), full, full.area());
    return {std::move(drawn), scaled(slot->bitmap_left), -scaled(slot->bitmap_top)};
}

} // namespace quelmar::host
