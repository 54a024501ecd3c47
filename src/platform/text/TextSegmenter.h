// Where a text may be cut: into runs of one script and direction, at line breaks, and between the characters that a
// reader sees as one. Needs no fonts. Each client keeps one, since the rule tables behind it are costly to open.
#pragma once

#include "platform/text/TextRuns.h"

#include <memory>
#include <string_view>
#include <vector>

namespace quelmar {

class TextSegmenter {
public:
    TextSegmenter();
    ~TextSegmenter();
    TextSegmenter(const TextSegmenter&) = delete;
    TextSegmenter& operator=(const TextSegmenter&) = delete;

    // The runs of one line, which holds no line break, from left to right as drawn. Their byte ranges cover the line
    // once. The paragraph runs left to right; right-to-left runs are reordered within the line. Accepts invalid UTF-8.
    // A line of plain ASCII is one left-to-right run, found without the rule tables.
    std::vector<TextSpan> visualRuns(std::string_view line) const;

    // The byte offsets, past the first character and before the end, at which a line may break after what comes
    // before. The text holds no line feed.
    std::vector<std::size_t> lineBreaks(std::string_view text) const;

    // The boundaries of the character clusters that a reader takes for one letter: the next after `offset`, and the
    // last before it. Both stay within the text and on a character boundary, also in invalid UTF-8.
    std::size_t nextCluster(std::string_view text, std::size_t offset) const;
    std::size_t previousCluster(std::string_view text, std::size_t offset) const;
    // The end of each cluster of the text, in order.
    std::vector<std::size_t> clusterEnds(std::string_view text) const;

private:
    struct Tables;
    mutable std::unique_ptr<Tables> tables; // opened on first need
    Tables& open() const;
};

} // namespace quelmar
