// Walking text that should be UTF-8 and may not be.
#pragma once

#include <string_view>

namespace quelmar::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads the character at `offset` and moves past it. A byte that starts no valid character reads as `REPLACEMENT`.
char32_t next(std::string_view text, std::size_t& offset);

// The last character boundary at or before `offset`.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset);

// The longest beginning of at most `maxBytes` that ends on a character boundary.
std::string_view prefix(std::string_view text, std::size_t maxBytes);

} // namespace quelmar::utf8
