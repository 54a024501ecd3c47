/*
 * Holds the vector functions that need the maths library.
 */
#include "platform/gui/Geometry.h"

#include <cmath>
#include <numbers>

namespace quelmar {

double Vec2::length() const
{
    return std::hypot(X, Y);
}

Vec2 Vec2::rotated(double degrees) const
{
    // Returns the exact coordinates, without a pass through sine and cosine.
    if (degrees == 0)
        return *this;
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // As y grows downwards, (1, 0) turned by 90 degrees becomes about (0, 1), which points down.
    return {X * cosine - Y * sine, X * sine + Y * cosine};
}

} // namespace quelmar
