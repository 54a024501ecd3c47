// The real fonts: advances for layout, and glyphs drawn at exactly those advances.
#pragma once

#include "platform/services/TextService.h"
#include "sdl/BitmapCache.h"
#include "sdl/Typeface.h"

#include <tuple>
#include <unordered_map>

namespace quelmar::host {

// A face is opened when it is first needed. Control characters are blanks.
class Fonts : public TextService {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    ~Fonts() override;

    double advance(char32_t character, Font font, int lineHeight) override;

    // Draws one line with the corner of its line box at `corner`: letters in white onto `letters`, for the caller to
    // colour, and glyphs that have colours of their own onto `pictures`, which is made as large at the first of them.
    void drawLine(Bitmap& letters, Bitmap& pictures, Vec2 corner, std::string_view text, Font font, int lineHeight);

private:
    // How a font shows a character. Lengths are fractions of the line height.
    struct Letter {
        Typeface* face = nullptr; // null until it has been looked up
        char32_t shown = 0;
        double advance = 0;
    };

    struct Style {
        Typeface* face = nullptr;
        double em = 0;
        double baseline = 0;
        std::array<Letter, 128> ascii;
        std::unordered_map<char32_t, Letter> others;
    };

    using GlyphKey = std::tuple<Font, int, char32_t, int>; // line height, character, quarter of a pixel

    Style& styleOf(Font font);
    Typeface& faceOf(std::string_view families, bool bold);
    const Letter& letterOf(char32_t character, Font font);
    Letter lookUp(char32_t character, Font font);
    Bitmap drawCell(const Letter& letter, Font font, int lineHeight, int phase);

    std::map<std::pair<std::string_view, bool>, Typeface> faces;
    std::array<Style, 5> styles;
    BitmapCache<GlyphKey> cells{4 << 20};
};

} // namespace quelmar::host
