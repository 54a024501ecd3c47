// A line of text cut into runs of one script and one direction, in the order in which they are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The runs of one line, which holds no line break, from left to right as drawn. Their byte ranges cover the line once.
// The paragraph runs left to right; right-to-left runs are reordered within the line. Accepts invalid UTF-8.
std::vector<TextSpan> visualRuns(std::string_view line);

} // namespace quelmar
