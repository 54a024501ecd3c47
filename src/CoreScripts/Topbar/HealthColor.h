// How full the health bar is, and its colour.
#pragma once

#include "platform/gui/Geometry.h"

namespace quelmar::topbar {

inline constexpr Color HEALTH_RED = Color::rgb(255, 28, 0);
inline constexpr Color HEALTH_YELLOW = Color::rgb(250, 235, 0);
inline constexpr Color HEALTH_GREEN = Color::rgb(27, 252, 107);

// From 0 to 1; 0 where the two give no number.
double healthShare(double health, double maxHealth);

// Red when low and green when high, blended through yellow.
Color HealthbarColorTransferFunction(double share);

} // namespace quelmar::topbar
