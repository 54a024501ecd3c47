/*
 * Gives vectors a length and a direction, and builds a viewing frame that stays defined for
 * zero-length input.
 */
#include "platform/scene/Space.h"

#include <cmath>

namespace quelmar {

double Vec3::length() const
{
    return std::sqrt(dot(*this, *this));
}

Vec3 Vec3::unit() const
{
    const double size = length();
    return size > 0 ? *this / size : Vec3();
}

Pose Pose::lookingAt(const Vec3& eye, const Vec3& target)
{
    const Vec3 back = (eye - target).unit();
    if (back == Vec3())
        return {eye};
    // Zero when the view is vertical. +X then stands in, and looking straight down gives an `Up`
    // of -Z.
    const Vec3 level = cross({0, 1, 0}, back).unit();
    const Vec3 right = level == Vec3() ? Vec3{1, 0, 0} : level;
    return {eye, right, cross(back, right), back};
}

} // namespace quelmar
