// Walking text that should be UTF-8 and may not be.
#pragma once

#include <string_view>

namespace quelmar::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads the character at `offset` and moves past it. Where the bytes there begin no valid character, the longest
// start of one that they do hold, or else the one byte, reads as one `REPLACEMENT`: every reader of a text, layout,
// caret and drawing alike, counts its characters the same way.
char32_t next(std::string_view text, std::size_t& offset);

// The last character boundary at or before `offset`.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset);

// The longest beginning of at most `maxBytes` that ends on a character boundary.
std::string_view prefix(std::string_view text, std::size_t maxBytes);

} // namespace quelmar::utf8
