#include "sdl/Fonts.h"

#include "platform/runtime/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace quelmar::host {
namespace {

constexpr std::string_view SANS = "Source Sans Pro,Source Sans 3,PT Sans";
constexpr std::string_view ARIAL = "Liberation Sans,Arial";
constexpr std::string_view FALLBACKS[]{"DejaVu Sans", "Noto Sans CJK SC,Droid Sans Fallback"};

constexpr double TALLEST_LINE = 1.3; // ems; some faces count their leading into the ascent and descent
constexpr int PHASES = Typeface::OVERSAMPLING;

bool isBold(Font font)
{
    return font == Font::ArialBold || font == Font::SansBold;
}

bool isControl(char32_t character)
{
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

// The room around a glyph's box for what sticks out of it.
int marginFor(int lineHeight)
{
    return lineHeight / 4 + 1;
}

// A little more ink in half-covered pixels keeps thin strokes from looking washed out.
Pixel inkFor(double coverage)
{
    constexpr double CONTRAST = 0.3;
    return toPixel(WHITE, coverage + CONTRAST * coverage * (1 - coverage));
}

} // namespace

Fonts::~Fonts()
{
    FcFini();
}

double Fonts::advance(char32_t character, Font font, int lineHeight)
{
    return letterOf(character, font).advance * lineHeight;
}

void Fonts::drawLine(Bitmap& target, Vec2 corner, std::string_view text, Font font, int lineHeight)
{
    const int margin = marginFor(lineHeight);
    double pen = corner.X;
    for (std::size_t offset = 0; offset < text.size() && pen < target.width() + margin;) {
        const Letter& letter = letterOf(utf8::next(text, offset), font);
        const double start = std::round(pen * PHASES) / PHASES;
        pen += letter.advance * lineHeight;
        if (pen < -margin || letter.shown == ' ')
            continue;
        const int phase = static_cast<int>((start - std::floor(start)) * PHASES);
        const Bitmap& cell = cells.get({font, lineHeight, letter.shown, phase},
                                       [&] { return drawCell(letter, font, lineHeight, phase); });
        const Rect rect = cell.area().rect().moved({std::floor(start) - margin, corner.Y - margin});
        target.draw({rect, target.area()}, cell, toPixel(WHITE));
    }
}

Fonts::Style& Fonts::styleOf(Font font)
{
    Style& style = styles[static_cast<std::size_t>(font)];
    if (!style.face) {
        style.face = &faceOf(font == Font::Sans || font == Font::SansBold ? SANS : ARIAL, isBold(font));
        const double height = style.face->ascent() + style.face->descent();
        style.em = 1 / std::min(height, TALLEST_LINE);
        style.baseline = 0.5 + (style.face->ascent() - height / 2) * style.em;
    }
    return style;
}

Typeface& Fonts::faceOf(std::string_view families, bool bold)
{
    return faces.try_emplace({families, bold}, families, bold).first->second;
}

const Fonts::Letter& Fonts::letterOf(char32_t character, Font font)
{
    Style& style = styles[static_cast<std::size_t>(font)];
    Letter& letter = character < style.ascii.size() ? style.ascii[character] : style.others[character];
    if (!letter.face)
        letter = lookUp(isControl(character) ? U' ' : character, font);
    return letter;
}

Fonts::Letter Fonts::lookUp(char32_t character, Font font)
{
    const Style& style = styleOf(font);
    if (const auto advance = style.face->advance(character))
        return {style.face, character, *advance * style.em};
    for (const std::string_view families : FALLBACKS) {
        Typeface& face = faceOf(families, isBold(font));
        if (const auto advance = face.advance(character))
            return {&face, character, *advance * style.em};
    }
    return character == utf8::REPLACEMENT ? Letter{style.face, ' ', 0} : lookUp(utf8::REPLACEMENT, font);
}

// The glyph in its box plus the margin, `phase` oversampled pixels to the right.
Bitmap Fonts::drawCell(const Letter& letter, Font font, int lineHeight, int phase)
{
    const Style& style = styleOf(font);
    const int margin = marginFor(lineHeight);
    const Typeface::Glyph glyph = letter.face->draw(letter.shown, style.em * lineHeight);
    const int left = margin * PHASES + phase + glyph.left;
    const int top = margin + static_cast<int>(std::lround(style.baseline * lineHeight)) + glyph.top;

    Bitmap cell(static_cast<int>(std::ceil(letter.advance * lineHeight)) + 2 * margin + 1, lineHeight + 2 * margin);
    for (int y = std::max(top, 0); y < std::min(top + glyph.bitmap.height(), cell.height()); ++y) {
        const Pixel* source = glyph.bitmap.row(y - top);
        for (int x = 0; x < cell.width(); ++x) {
            const int begin = x * PHASES - left;
            std::uint32_t coverage = 0;
            for (int at = std::max(begin, 0); at < std::min(begin + PHASES, glyph.bitmap.width()); ++at)
                coverage += source[at] >> 24;
            cell.row(y)[x] = coverage == 0 ? 0 : inkFor(coverage / (255.0 * PHASES));
        }
    }
    return cell;
}

} // namespace quelmar::host
