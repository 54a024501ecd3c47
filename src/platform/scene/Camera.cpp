/*
 * Converts between scene points and window pixels with a pinhole model whose focal length is in
 * pixels; both directions flip Y, which grows downwards in the window.
 */
#include "platform/scene/Camera.h"

#include <cmath>
#include <numbers>

namespace quelmar {
namespace {

constexpr double NEAREST_DEPTH = 0.1;

} // namespace

std::optional<Camera::Projection> Camera::project(const Vec3& point) const
{
    const Vec3 seen = Placement->toLocal(point);
    const double depth = -seen.Z;
    // Written as a negation so that a NaN depth is rejected too.
    if (!(depth >= NEAREST_DEPTH))
        return std::nullopt;
    const double scale = focalLength() / depth;
    return Projection{ViewportSize.get() / 2 + Vec2{seen.X, -seen.Y} * scale, depth, scale};
}

Vec3 Camera::directionThrough(Vec2 pixel) const
{
    const Vec2 offset = pixel - ViewportSize.get() / 2;
    return Placement->turn({offset.X, -offset.Y, -focalLength()}).unit();
}

double Camera::focalLength() const
{
    // Dividing by 360 halves the angle: 90 degrees and 600 pixels give 300.
    return ViewportSize->Y / 2 / std::tan(FieldOfView * std::numbers::pi / 360);
}

} // namespace quelmar
