/*
 * Breaks a text into lines one after another, each line telling where the next begins, and sums up
 * their bounds. Widths are added up character by character from the font's advances at the line
 * height.
 */
#include "platform/gui/TextLayout.h"

#include "platform/runtime/Utf8.h"
#include "platform/services/TextService.h"

#include <cmath>

namespace quelmar {
namespace {

constexpr double ROUNDING_SLACK = 1e-6;

struct BrokenLine {
    TextLayout::Line line;
    std::optional<std::size_t> nextBegin; // nothing after the last line
};

BrokenLine breakLine(TextService& fonts, std::string_view text, std::size_t begin, Font font, int height, double room)
{
    std::optional<BrokenLine> atLastBlank;
    double width = 0;
    for (std::size_t offset = begin; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = utf8::next(text, offset);
        const TextLayout::Line soFar{begin, start, width};
        if (character == '\n')
            return {soFar, offset};

        // The blank belongs to neither line. With room for 30 and characters 10 wide, "ab cde"
        // becomes "ab" and "cde". A leading blank is no place to break.
        if (character == ' ' && start > begin)
            atLastBlank = {soFar, offset};
        width += fonts.advance(character, font, height);
        // Each line takes at least one character, however narrow the room, or the layout would
        // never end.
        if (width > room + ROUNDING_SLACK && start > begin)
            return atLastBlank.value_or(BrokenLine{soFar, start});
    }
    return {{begin, text.size(), width}, std::nullopt};
}

} // namespace

TextLayout layOutText(TextService& fonts, std::string_view text, Font font, int size, std::optional<double> wrapWidth)
{
    TextLayout layout;
    layout.lineHeight = lineHeight(font, size);
    double widest = 0;
    for (std::optional<std::size_t> begin = 0; begin;) {
        const auto broken = breakLine(fonts, text, *begin, font, layout.lineHeight, wrapWidth.value_or(INFINITY));
        layout.lines.push_back(broken.line);
        widest = std::max(widest, broken.line.width);
        begin = broken.nextBegin;
    }
    // The slack keeps a sum such as 30.0000001 from becoming 31.
    const double rounded = std::max(0.0, std::ceil(widest - ROUNDING_SLACK));
    layout.bounds = {rounded, static_cast<double>(layout.lines.size()) * layout.lineHeight};
    return layout;
}

// Needs the layout's line height, not the text size, to agree with its widths.
double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight)
{
    double width = 0;
    for (std::size_t offset = 0; offset < line.size();)
        width += fonts.advance(utf8::next(line, offset), font, lineHeight);
    return width;
}

} // namespace quelmar
