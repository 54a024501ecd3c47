// Where a caret may stand on one line as drawn, and where the arrow keys and a press take it.
#pragma once

#include "platform/gui/Font.h"
#include "platform/text/TextRuns.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quelmar {

class TextSegmenter;
class TextService;

// The places between the line's clusters, from the edges that the engine gave when it shaped the runs. Each place is
// one spot on screen, where the next letter typed there goes: a place between two runs stands in the one that
// follows it in the text, but for the ends of right-to-left runs inside left-to-right text, which stand with the
// left-to-right text on either side, so that each end of the right-to-left text is a spot of its own.
class LineCaret {
public:
    // `runs` are the line's, in visual order, as layout placed them.
    LineCaret(TextService& fonts, const TextSegmenter& segmenter, std::string_view line,
              std::span<const PlacedSpan> runs, Font font, int lineHeight);

    // From the line's left, for a byte offset into the line; an offset between clusters counts as the one before.
    double at(std::size_t offset) const;
    // The nearest place to the point; halfway over a cluster, the place after it in logical order.
    std::size_t nearest(double x) const;
    // The next place on screen to the left or the right, none at the line's end on that side. Within a
    // right-to-left run the caret moves against the order of its bytes, as it does on screen.
    std::optional<std::size_t> leftOf(std::size_t offset) const;
    std::optional<std::size_t> rightOf(std::size_t offset) const;
    // The places at the line's two ends on screen.
    std::size_t leftEnd() const;
    std::size_t rightEnd() const;

private:
    struct Stop {
        std::size_t offset = 0;
        double x = 0;
    };

    const Stop& stopAt(std::size_t offset) const;
    std::optional<std::size_t> beside(std::size_t offset, double direction) const;

    std::vector<Stop> stops; // in logical order, never empty
};

} // namespace quelmar
