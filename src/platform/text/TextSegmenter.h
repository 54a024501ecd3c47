// Where a text may be cut: into runs of one script and direction, at line breaks, and between the characters that a
// reader sees as one. Needs no fonts. Each client keeps one, since the rule tables behind it are costly to open.
#pragma once

#include "platform/text/TextRuns.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quelmar {

// No language puts more combining marks than this on one letter. Those past it are neither measured nor drawn, though
// the text keeps them: the shaper's time grows faster than the number of marks on one letter.
inline constexpr int MOST_MARKS_ON_A_LETTER = 32;

struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const ByteRange&) const = default;
};

// The stretches of the text that hold the marks past `MOST_MARKS_ON_A_LETTER` on one letter, in order. Accepts invalid
// UTF-8.
std::vector<ByteRange> excessMarks(std::string_view text);

class TextSegmenter {
public:
    TextSegmenter();
    ~TextSegmenter();
    TextSegmenter(const TextSegmenter&) = delete;
    TextSegmenter& operator=(const TextSegmenter&) = delete;

    // The runs of one line of a paragraph, from left to right as drawn, with byte offsets into the line. Their byte
    // ranges cover the line once, but for its `excessMarks`, which no run holds. Directions are resolved on the whole
    // paragraph, which holds no line break, so that brackets pair across the line and no level changes where it
    // breaks; right-to-left runs are reordered within the line. Accepts invalid UTF-8. A paragraph of plain ASCII is
    // one left-to-right run a line, found without the rule tables. The last paragraph's directions are kept, but each
    // call reads the paragraph whole to know it again: for many lines of one paragraph, ask for them all at once.
    std::vector<TextSpan> visualRuns(const ParagraphLine& line) const;
    // Of a line that is a paragraph of its own, running left to right.
    std::vector<TextSpan> visualRuns(std::string_view line) const { return visualRuns(ParagraphLine::whole(line)); }
    // The same for each of the lines of one paragraph, with byte offsets into each line: the paragraph is read once
    // for all of them, so that one that breaks into many lines costs about as much as it is long.
    std::vector<std::vector<TextSpan>> visualRuns(std::string_view paragraph, ParagraphDirection direction,
                                                  std::span<const ByteRange> lines) const;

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
    // Of a line of the paragraph whose directions were resolved last.
    std::vector<TextSpan> runsOfResolved(const ParagraphLine& line) const;
};

} // namespace quelmar
