// How the menu's tab bar, page area and bottom bar share the height of the screen.
#pragma once

#include "platform/Platform.h"

namespace quelmar::menu {

struct Proportions {
    double barHeight = 0;
    double largestPage = 0;
    double bufferShare = 0; // of the screen's height, kept free above and below
};

// The page area is centred, with one bar directly above it and the other directly below.
struct Layout {
    double pageHeight = 0;
    Dim tabBarTop;
    Dim bottomBarTop;
};

constexpr Layout layOut(double screenHeight, const Proportions& proportions)
{
    constexpr double SMALLEST_PAGE = 150;
    const double bar = proportions.barHeight;
    const double buffer = proportions.bufferShare * screenHeight;
    const double usable = screenHeight - 2 * (buffer + bar);
    const double page = std::clamp(usable, SMALLEST_PAGE, proportions.largestPage);
    if (page == usable)
        return {page, {0, buffer}, {1, -buffer - bar}};
    return {page, {0.5, -page / 2 - bar}, {0.5, page / 2}};
}

} // namespace quelmar::menu
