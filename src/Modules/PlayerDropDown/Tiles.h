// The look that the pop-up's buttons share with the rows of the player list, beside which it slides in.
#pragma once

#include "platform/Platform.h"

namespace quelmar::social {

inline constexpr Color TILE_COLOR = Color::rgb(31, 31, 31);
inline constexpr Color TEXT_COLOR = Color::rgb(255, 255, 243);
inline constexpr Color TEXT_STROKE_COLOR = Color::rgb(34, 34, 34);
inline constexpr double ENTRY_PAD = 2;

inline constexpr Motion POPUP_SLIDE{Curve::Quad, Ease::InOut, 0.15};

// Just beyond the right edge of the pop-up's parent.
constexpr Dim2 popupOutOfSight(double top)
{
    return {1, 1, 0, top};
}

} // namespace quelmar::social
