// Points and frames of the 3D scene, in studs: right-handed, +Y up, the front at -Z.
#pragma once

#include "platform/gui/Geometry.h"

namespace quelmar {

struct Vec3 {
    static constexpr std::string_view TypeName = "Vec3";

    constexpr Vec3() = default;
    constexpr Vec3(const Numeric auto& x, const Numeric auto& y, const Numeric auto& z)
        : X(static_cast<double>(x)), Y(static_cast<double>(y)), Z(static_cast<double>(z))
    {
    }

    double length() const;
    Vec3 unit() const; // zero for the zero vector

    friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
    friend constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vec3 operator-(const Vec3& a) { return Vec3() - a; }
    friend constexpr Vec3 operator*(const Vec3& a, double by) { return {a.X * by, a.Y * by, a.Z * by}; }
    friend constexpr Vec3 operator/(const Vec3& a, double by) { return {a.X / by, a.Y / by, a.Z / by}; }

    double X = 0;
    double Y = 0;
    double Z = 0;
};

constexpr double dot(const Vec3& a, const Vec3& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

constexpr Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

// Component by component.
constexpr Vec3 scaled(const Vec3& a, const Vec3& b)
{
    return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
}

// A position and the three axes of an orientation.
struct Pose {
    static constexpr std::string_view TypeName = "Pose";

    Vec3 Position;
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Back{0, 0, 1};

    // Upright where that can be; also defined for a target straight above, below or at the eye.
    static Pose lookingAt(const Vec3& eye, const Vec3& target);

    // A direction, and a point, from this frame into the world.
    constexpr Vec3 turn(const Vec3& v) const { return Right * v.X + Up * v.Y + Back * v.Z; }
    constexpr Vec3 toWorld(const Vec3& point) const { return Position + turn(point); }

    constexpr Vec3 toLocal(const Vec3& point) const
    {
        const Vec3 offset = point - Position;
        return {dot(offset, Right), dot(offset, Up), dot(offset, Back)};
    }

    friend constexpr bool operator==(const Pose&, const Pose&) = default;

    // `b`, given in the frame `a`, in the world.
    friend constexpr Pose operator*(const Pose& a, const Pose& b)
    {
        return {a.toWorld(b.Position), a.turn(b.Right), a.turn(b.Up), a.turn(b.Back)};
    }
};

} // namespace quelmar
