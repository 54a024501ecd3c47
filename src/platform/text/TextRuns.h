// A run of a line of text: one script and one direction, as `TextSegmenter::visualRuns` cuts and orders a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quelmar {

// A script's four-letter code packed big-endian, as in 'Arab' or 'Hani'; 0 where the run has no script of its own
// (digits, punctuation and blanks that stand alone).
using ScriptCode = std::uint32_t;

struct TextSpan {
    std::size_t begin = 0; // byte offsets into the line
    std::size_t end = 0;
    bool rightToLeft = false;
    ScriptCode script = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Which way a paragraph runs: as the interface does, or as its first letter with a direction does, which suits a text
// that someone wrote, such as a message in a bubble. Either way the text's lines keep their place and alignment.
enum class ParagraphDirection : std::uint8_t { LeftToRight, FirstStrong };

// Around a part of a text that runs in the direction of its own first strong letter, inside a line that runs another
// way: a message after its sender's name. Neither takes room nor shows.
inline constexpr std::string_view ISOLATE_BEGIN = "\u2068";
inline constexpr std::string_view ISOLATE_END = "\u2069";

// A line of text in its paragraph, the text between two hard line breaks, whose directions it takes.
struct ParagraphLine {
    std::string_view paragraph;
    std::size_t begin = 0; // byte offsets into the paragraph
    std::size_t end = 0;
    ParagraphDirection direction = ParagraphDirection::LeftToRight;

    // A line that is a paragraph of its own.
    static ParagraphLine whole(std::string_view line, ParagraphDirection direction = ParagraphDirection::LeftToRight)
    {
        return {line, 0, line.size(), direction};
    }

    std::string_view text() const { return paragraph.substr(begin, end - begin); }
};

// A run where layout placed it on its line, in pixels from the line's left.
struct PlacedSpan {
    TextSpan span;
    double left = 0;
    double advance = 0;

    friend bool operator==(const PlacedSpan&, const PlacedSpan&) = default;
};

} // namespace quelmar
