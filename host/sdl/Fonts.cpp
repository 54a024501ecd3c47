#include "sdl/Fonts.h"

#include "platform/runtime/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace quelmar::host {
namespace {

constexpr std::string_view SANS = "Source Sans Pro,Source Sans 3,PT Sans";
constexpr std::string_view ARIAL = "Liberation Sans,Arial";
constexpr std::string_view PICTURES = "Noto Color Emoji";
constexpr std::string_view FALLBACKS[]{"DejaVu Sans", "Noto Sans CJK SC,Droid Sans Fallback", PICTURES};

// Symbols outside the pictographs' own blocks that are shown as pictures unless a text asks otherwise.
constexpr std::pair<char32_t, char32_t> SHOWN_AS_PICTURES[]{
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
    {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1}, {0x26AA, 0x26AB}, {0x26BD, 0x26BE},
    {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4}, {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5},
    {0x26FA, 0x26FA}, {0x26FD, 0x26FD}, {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C},
    {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
};
constexpr char32_t PICTOGRAPHS_BEGIN = 0x1F000; // from mahjong tiles to the latest pictographs
constexpr char32_t PICTOGRAPHS_END = 0x1FB00;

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

// Such characters come from the colour pictures where they are installed, before any face that has them in black.
bool isPicture(char32_t character)
{
    if (character >= PICTOGRAPHS_BEGIN)
        return character < PICTOGRAPHS_END;
    return std::any_of(std::begin(SHOWN_AS_PICTURES), std::end(SHOWN_AS_PICTURES), [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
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

// The mean of the oversampled pixels that make up one pixel. Those outside the glyph, from `begin` on, are clear.
Pixel meanOf(const Bitmap& glyph, int y, int begin)
{
    std::uint32_t sums[4]{};
    const Pixel* source = glyph.row(y);
    for (int at = std::max(begin, 0); at < std::min(begin + PHASES, glyph.width()); ++at) {
        for (int channel = 0; channel < 4; ++channel)
            sums[channel] += source[at] >> channel * 8 & 255;
    }
    Pixel mean = 0;
    for (int channel = 0; channel < 4; ++channel)
        mean |= (sums[channel] + PHASES / 2) / PHASES << channel * 8;
    return mean;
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

void Fonts::drawLine(Bitmap& letters, Bitmap& pictures, Vec2 corner, std::string_view text, Font font, int lineHeight)
{
    const auto targetOf = [&](const Letter& letter) -> Bitmap& {
        if (!letter.face->isColored())
            return letters;
        if (pictures.area() != letters.area())
            pictures = Bitmap(letters.width(), letters.height());
        return pictures;
    };
    const int margin = marginFor(lineHeight);
    double pen = corner.X;
    for (std::size_t offset = 0; offset < text.size() && pen < letters.width() + margin;) {
        const Letter& letter = letterOf(utf8::next(text, offset), font);
        const double start = std::round(pen * PHASES) / PHASES;
        pen += letter.advance * lineHeight;
        if (pen < -margin || letter.shown == ' ')
            continue;
        const int phase = static_cast<int>((start - std::floor(start)) * PHASES);
        const Bitmap& cell = cells.get({font, lineHeight, letter.shown, phase},
                                       [&] { return drawCell(letter, font, lineHeight, phase); });
        const Rect rect = cell.area().rect().moved({std::floor(start) - margin, corner.Y - margin});
        Bitmap& target = targetOf(letter);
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

// A fallback face is opened only when a character needs it, and is measured in the ems of the font asked for.
Fonts::Letter Fonts::lookUp(char32_t character, Font font)
{
    const Style& style = styleOf(font);
    const auto from = [&](Typeface& face) -> std::optional<Letter> {
        if (const auto advance = face.advance(character))
            return Letter{&face, character, *advance * style.em};
        return std::nullopt;
    };
    const auto fallback = [&](std::string_view families) {
        return from(faceOf(families, families != PICTURES && isBold(font)));
    };

    std::optional<Letter> found = isPicture(character) ? fallback(PICTURES) : std::nullopt;
    if (!found)
        found = from(*style.face);
    for (auto next = std::begin(FALLBACKS); !found && next != std::end(FALLBACKS); ++next)
        found = fallback(*next);
    if (found)
        return *found;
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
            if (letter.face->isColored()) {
                cell.row(y)[x] = meanOf(glyph.bitmap, y - top, begin);
                continue;
            }
            std::uint32_t coverage = 0;
            for (int at = std::max(begin, 0); at < std::min(begin + PHASES, glyph.bitmap.width()); ++at)
                coverage += source[at] >> 24;
            cell.row(y)[x] = coverage == 0 ? 0 : inkFor(coverage / (255.0 * PHASES));
        }
    }
    return cell;
}

} // namespace quelmar::host
