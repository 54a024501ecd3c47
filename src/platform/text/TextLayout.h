// Breaking a text into lines and measuring them.
#pragma once

#include "platform/gui/Font.h"
#include "platform/gui/Geometry.h"
#include "platform/text/TextRuns.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quelmar {

class TextSegmenter;
class TextService;

// Drawn at the end of a line that breaks after a soft hyphen, which itself shows nothing.
inline constexpr std::string_view LINE_END_HYPHEN = "-";

struct TextLayout {
    struct Line {
        std::size_t begin = 0; // byte offsets into the text
        std::size_t end = 0;
        double width = 0;               // with the hyphen
        double hyphen = 0;              // the width of `LINE_END_HYPHEN` at its end, if it has one
        std::size_t paragraphBegin = 0; // of the text between hard line breaks that holds the line
        std::size_t paragraphEnd = 0;
    };

    std::vector<Line> lines; // never empty
    int lineHeight = 0;
    Vec2 bounds; // whole pixels
    ParagraphDirection direction = ParagraphDirection::LeftToRight;

    // The line in its paragraph, as it is measured and drawn.
    ParagraphLine inParagraph(std::string_view text, std::size_t index) const;
};

// With a width, lines break where the line-breaking rules allow, at blanks as before, and inside a word that is wider
// than that between the characters that a reader sees as one. Leading blanks are kept.
TextLayout layOutText(TextService& fonts, const TextSegmenter& segmenter, std::string_view text, Font font, int size,
                      std::optional<double> wrapWidth = std::nullopt,
                      ParagraphDirection direction = ParagraphDirection::LeftToRight);

// The sum of the engine's measures of the line's runs, which is how wide it is drawn.
double lineWidth(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                 int lineHeight);
double lineWidth(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font, int lineHeight);
// The same, where no segmenter is at hand: for measuring now and then.
double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight);

// Where a caret stands, as drawn, before each byte of one line, right-to-left runs included.
class LinePens {
public:
    LinePens(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font, int lineHeight);
    LinePens(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font, int lineHeight)
        : LinePens(fonts, segmenter, ParagraphLine::whole(line), font, lineHeight)
    {
    }

    // From the line's left; at the line's end after its last character in logical order.
    double at(std::size_t offset) const;

private:
    struct Placed {
        TextSpan run;
        double left = 0;
        double width = 0;
    };

    double afterLeftOut(std::size_t offset) const;

    TextService& fonts;
    std::string_view line;
    Font font;
    int lineHeight;
    std::vector<Placed> placed; // in visual order
};

} // namespace quelmar
