// The console's sizes, in pixels, and its colours.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

inline constexpr int ZINDEX = 6;

namespace Style {

inline constexpr auto Font = quelmar::Font::Sans;
inline constexpr double HandleHeight = 24; // also the scroll bar's width and the side of the corners
inline constexpr double TabHeight = 28;
inline constexpr double GearSize = 24;
inline constexpr double BorderSize = 2;
inline constexpr double CommandLineHeight = 22;
inline constexpr double OptionAreaHeight = 56;
inline constexpr double CheckboxSize = 24;

inline constexpr Color FrameColor = Color::grey(0.1);
inline constexpr double FrameTransparency = 0.5;
inline constexpr Color TextColor = WHITE;
inline constexpr Color ScriptButtonColor{0, 1.0 / 3, 2.0 / 3};
inline constexpr double ScriptButtonTransparency = 0.5;

inline constexpr double ChartTitleHeight = 20;
inline constexpr double ChartGraphHeight = 64;
inline constexpr double ChartDataHeight = 24;
inline constexpr double ChartHeight = ChartTitleHeight + ChartGraphHeight + ChartDataHeight + BorderSize;
inline constexpr double ChartWidth = 620;
inline constexpr double ChartGraphDirection = 1; // 1: new bars enter at the left edge; -1: at the right

// By message type.
inline constexpr std::array<Color, 4> MessageColors{{{1, 1, 1}, {0.4, 0.5, 1}, {1, 0.6, 0.4}, {1, 0, 0}}};

constexpr Color colorOf(LogLevel type)
{
    return MessageColors.at(static_cast<std::size_t>(type));
}

constexpr Color blend(const Color& from, const Color& to, double share)
{
    return {std::lerp(from.R, to.R, share), std::lerp(from.G, to.G, share), std::lerp(from.B, to.B, share)};
}

constexpr Color GetButtonDownColor(const Color& normal)
{
    return blend(normal, WHITE, 0.25);
}

constexpr Color GetButtonHoverColor(const Color& normal)
{
    return blend(normal, WHITE, 0.125);
}

} // namespace Style
} // namespace quelmar::console
