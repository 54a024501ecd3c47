// The measures and colours of the list, at a desk and on a television.
#pragma once

#include "Modules/PlayerDropDown/Tiles.h"

namespace quelmar::playerlist {

struct Look {
    bool isTenFoot;
    double PlayerEntrySizeY;
    double TeamEntrySizeY;
    double NameEntrySizeX;
    double StatEntrySizeX;
    double TILE_SPACING;
    Color BG_COLOR;
    double BG_TRANSPARENCY;
    double TEXT_STROKE_TRANSPARENCY;
    int textSize;
    int zIndex;
    double rowMargin; // left and right of each row, inside the scroll list
    double iconSize;
    double badgeSize;

    // From a row's left edge to the right edge of its last cell.
    double rowWidth(std::size_t columns) const
    {
        return NameEntrySizeX + static_cast<double>(columns) * (StatEntrySizeX + TILE_SPACING);
    }
};

inline constexpr Look DESKTOP_LOOK{
    .isTenFoot = false,
    .PlayerEntrySizeY = 24,
    .TeamEntrySizeY = 18,
    .NameEntrySizeX = 170,
    .StatEntrySizeX = 75,
    .TILE_SPACING = 2,
    .BG_COLOR = social::TILE_COLOR,
    .BG_TRANSPARENCY = 0.5,
    .TEXT_STROKE_TRANSPARENCY = 0.75,
    .textSize = 14,
    .zIndex = 1,
    .rowMargin = 0,
    .iconSize = 16,
    .badgeSize = 16,
};

inline constexpr Look TEN_FOOT_LOOK{
    .isTenFoot = true,
    .PlayerEntrySizeY = 80,
    .TeamEntrySizeY = 32,
    .NameEntrySizeX = 350,
    .StatEntrySizeX = 250,
    .TILE_SPACING = 5,
    .BG_COLOR = Color::rgb(60, 60, 60),
    .BG_TRANSPARENCY = 0.25,
    .TEXT_STROKE_TRANSPARENCY = 1,
    .textSize = 32,
    .zIndex = 2,
    .rowMargin = 10,
    .iconSize = 64,
    .badgeSize = 32,
};

// Everything in a name cell stands this share of the cell further right than its pixels say.
inline constexpr double NAME_INDENT = 0.01;

} // namespace quelmar::playerlist
