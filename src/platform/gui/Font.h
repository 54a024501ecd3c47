// The platform's fonts and their sizes.
#pragma once

#include <algorithm>
#include <array>

namespace quelmar {

enum class Font { Legacy, Arial, ArialBold, Sans, SansBold };

// The sizes that game scripts can name.
inline constexpr std::array FONT_SIZES{8, 9, 10, 11, 12, 14, 18, 24, 36, 48};

inline constexpr int MAX_FONT_SIZE = 100;

// A font's size is its line height in pixels; the legacy font's line is half as high again.
constexpr int lineHeight(Font font, int size)
{
    const int bounded = std::clamp(size, 1, MAX_FONT_SIZE);
    return font == Font::Legacy ? (bounded * 3 + 1) / 2 : bounded;
}

} // namespace quelmar
