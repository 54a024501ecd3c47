// Breaking a text into lines and measuring them.
#pragma once

#include "platform/gui/Font.h"
#include "platform/gui/Geometry.h"
#include "platform/text/TextRuns.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quelmar {

class TextSegmenter;
class TextService;

// Drawn at the end of a line that breaks after a soft hyphen, which itself shows nothing.
inline constexpr std::string_view LINE_END_HYPHEN = "-";

// One line's runs as the engine shaped them, placed from its left in the order drawn.
struct ShapedLine {
    std::vector<PlacedSpan> runs; // byte offsets into the line
    double width = 0;
};

struct TextLayout {
    struct Line {
        std::size_t begin = 0; // byte offsets into the text
        std::size_t end = 0;
        double width = 0;         // with the hyphen
        double hyphen = 0;        // the width of `LINE_END_HYPHEN` at its end, if it has one
        std::size_t firstRun = 0; // of `runs`, which holds the lines' one after the other
        std::size_t runCount = 0;
    };

    std::span<const PlacedSpan> runsOf(const Line& line) const
    {
        return std::span(runs).subspan(line.firstRun, line.runCount);
    }

    std::vector<Line> lines; // never empty
    // Of all lines, one line's after another's, each with byte offsets into its line and the directions of its
    // paragraph.
    std::vector<PlacedSpan> runs;
    int lineHeight = 0;
    Vec2 bounds;       // whole pixels
    PlacedSpan hyphen; // the run of `LINE_END_HYPHEN`
};

// With a width, lines break where the line-breaking rules allow, at blanks as before, and inside a word that is wider
// than that between the characters that a reader sees as one. Leading blanks are kept. Each paragraph is shaped once
// to find its breaks, and each line that it breaks into once more, so that a line is as wide as it is drawn.
TextLayout layOutText(TextService& fonts, const TextSegmenter& segmenter, std::string_view text, Font font, int size,
                      std::optional<double> wrapWidth = std::nullopt,
                      ParagraphDirection direction = ParagraphDirection::LeftToRight);

// The runs of a line in its paragraph, shaped and placed from its left, with byte offsets into the line.
ShapedLine shapeLine(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                     int lineHeight);
// Of a line that is a paragraph of its own, running left to right.
ShapedLine shapeLine(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font,
                     int lineHeight);

// The sum of the engine's advances of the line's runs, which is how wide it is drawn.
double lineWidth(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                 int lineHeight);
double lineWidth(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font, int lineHeight);
// The same, where no segmenter is at hand: for measuring now and then.
double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight);

} // namespace quelmar
