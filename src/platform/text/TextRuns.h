// A run of a line of text: one script and one direction, as `TextSegmenter::visualRuns` cuts and orders a line.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quelmar {

// A script's four-letter code packed big-endian, as in 'Arab' or 'Hani'; 0 where the run has no script of its own
// (digits, punctuation and blanks that stand alone).
using ScriptCode = std::uint32_t;

struct TextSpan {
    std::size_t begin = 0; // byte offsets into the line
    std::size_t end = 0;
    bool rightToLeft = false;
    ScriptCode script = 0;
};

// A run where layout placed it on its line, in pixels from the line's left.
struct PlacedSpan {
    TextSpan span;
    double left = 0;
    double advance = 0;
};

} // namespace quelmar
