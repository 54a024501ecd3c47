// Boxes in the scene: turned ones, and ones that are square to their axes.
#pragma once

#include "platform/scene/Space.h"

#include <algorithm>

namespace quelmar {

// A box that is square to the axes in which it is given.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static constexpr Bounds around(const Vec3& center, const Vec3& size)
    {
        return {center - size / 2, center + size / 2};
    }

    // Between any two opposite corners.
    static constexpr Bounds between(const Vec3& a, const Vec3& b)
    {
        return {{std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)},
                {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)}};
    }

    constexpr Vec3 center() const { return (min + max) / 2; }
    constexpr Vec3 size() const { return max - min; }
    constexpr Bounds movedBy(const Vec3& offset) const { return {min + offset, max + offset}; }
    constexpr Bounds shrunkBy(const Vec3& margin) const { return {min + margin, max - margin}; }

    constexpr Bounds joinedWith(const Bounds& other) const
    {
        return {between(min, other.min).min, between(max, other.max).max};
    }

    // Touching the boundary from inside counts.
    constexpr bool contains(const Bounds& inner) const
    {
        return inner.min.X >= min.X && inner.min.Y >= min.Y && inner.min.Z >= min.Z && inner.max.X <= max.X &&
               inner.max.Y <= max.Y && inner.max.Z <= max.Z;
    }

    // Touching from outside does not count.
    constexpr bool overlaps(const Bounds& other) const
    {
        return other.max.X > min.X && other.max.Y > min.Y && other.max.Z > min.Z && other.min.X < max.X &&
               other.min.Y < max.Y && other.min.Z < max.Z;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// A box in the world, given by the frame of its centre and its size.
struct Region {
    static constexpr std::string_view TypeName = "Region";

    Pose Placement;
    Vec3 Size;

    static constexpr Region between(const Vec3& a, const Vec3& b)
    {
        const Bounds bounds = Bounds::between(a, b);
        return {{bounds.center()}, bounds.size()};
    }

    friend constexpr bool operator==(const Region&, const Region&) = default;
};

} // namespace quelmar
