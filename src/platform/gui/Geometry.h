// Points, sizes, rectangles and colours of the GUI. Lengths are pixels, and y grows downwards.
#pragma once

#include <algorithm>
#include <concepts>
#include <string_view>

namespace quelmar {

// Lets whole numbers stand in braces beside fractions.
template <class T>
concept Numeric = std::convertible_to<T, double>;

// Serves as a point and as a size alike. Nothing keeps its coordinates from being negative,
// infinite or not a number.
struct Vec2 {
    static constexpr std::string_view TypeName = "Vec2";

    constexpr Vec2() = default;
    // Each argument keeps its own type until the cast. With plain double parameters, an int
    // variable in braces would be refused as narrowing.
    constexpr Vec2(const Numeric auto& x, const Numeric auto& y) : X(static_cast<double>(x)), Y(static_cast<double>(y))
    {
    }

    double length() const;
    Vec2 rotated(double degrees) const; // clockwise on screen

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.X * factor, a.Y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.X / divisor, a.Y / divisor}; }

    double X = 0;
    double Y = 0;
};

// Takes the larger of each coordinate, not the longer vector: (1, 5) and (3, 2) give (3, 5).
constexpr Vec2 max(Vec2 a, Vec2 b)
{
    return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

constexpr Vec2 min(Vec2 a, Vec2 b)
{
    return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
}

// A fraction of the parent's length plus pixels.
struct Dim {
    // Not held between 0 and 1: a size may outgrow its parent and a position may lie before it.
    double Scale = 0;
    double Offset = 0;

    constexpr double resolve(double parentLength) const { return Scale * parentLength + Offset; }

    friend constexpr bool operator==(Dim, Dim) = default;
    // Adding part by part agrees with adding the resolved lengths. {0.5, 10} plus {0.25, -4} is
    // {0.75, 6}; for a parent of 100 that is 81, the sum of 60 and 21.
    friend constexpr Dim operator+(Dim a, Dim b) { return {a.Scale + b.Scale, a.Offset + b.Offset}; }
    friend constexpr Dim operator*(Dim a, double factor) { return {a.Scale * factor, a.Offset * factor}; }
};

// A position or size, written {x scale, x pixels, y scale, y pixels}.
struct Dim2 {
    static constexpr std::string_view TypeName = "Dim2";

    constexpr Dim2() = default;
    constexpr Dim2(Dim x, Dim y) : X(x), Y(y) {}
    constexpr Dim2(const Numeric auto& xScale, const Numeric auto& xOffset, const Numeric auto& yScale,
                   const Numeric auto& yOffset)
        : X{static_cast<double>(xScale), static_cast<double>(xOffset)},
          Y{static_cast<double>(yScale), static_cast<double>(yOffset)}
    {
    }

    static constexpr Dim2 pixels(Vec2 size) { return {0, size.X, 0, size.Y}; }
    // Each axis uses the parent's length along that axis: {1, -20, 0.5, 0} in a parent of 300 by
    // 100 gives 280 by 50.
    constexpr Vec2 resolve(Vec2 parentSize) const { return {X.resolve(parentSize.X), Y.resolve(parentSize.Y)}; }

    friend constexpr bool operator==(const Dim2&, const Dim2&) = default;
    friend constexpr Dim2 operator+(const Dim2& a, const Dim2& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Dim2 operator*(const Dim2& a, double factor) { return {a.X * factor, a.Y * factor}; }
    // The product binds first, so all four numbers of `b` are negated and then added.
    friend constexpr Dim2 operator-(const Dim2& a, const Dim2& b) { return a + b * -1; }

    Dim X;
    Dim Y;
};

inline constexpr Dim2 FULL_SIZE{1, 0, 1, 0};

// Written by its corners: {{left, top}, {right, bottom}}.
struct Rect {
    static constexpr std::string_view TypeName = "Rect";

    // Nothing forces Min to lie before Max. Code that needs a real area has to ask `isEmpty`.
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect at(Vec2 position, Vec2 size) { return {position, position + size}; }

    constexpr Vec2 size() const { return Max - Min; }
    constexpr Vec2 center() const { return (Min + Max) / 2; }
    // Negating the whole test makes a coordinate that is not a number count as empty too. So does
    // a width or height of zero.
    constexpr bool isEmpty() const { return !(Min.X < Max.X && Min.Y < Max.Y); }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge between two neighbours is in just one of them.
    constexpr bool contains(Vec2 p) const { return p.X >= Min.X && p.X < Max.X && p.Y >= Min.Y && p.Y < Max.Y; }
    constexpr bool touches(const Rect& r) const
    {
        // Edges count here, unlike in `contains`: rectangles that share only an edge touch, though
        // their intersection is empty.
        return Min.X <= r.Max.X && r.Min.X <= Max.X && Min.Y <= r.Max.Y && r.Min.Y <= Max.Y;
    }

    constexpr Rect moved(Vec2 by) const { return {Min + by, Max + by}; }
    // Every side moves, so a width of 100 grown by 5 becomes 110. A negative amount shrinks, and
    // may carry Min past Max.
    constexpr Rect grown(double by) const { return {Min - Vec2{by, by}, Max + Vec2{by, by}}; }
    // The corners cross when the rectangles lie apart: 0 to 10 with 20 to 30 gives a Min of 20 and
    // a Max of 10, which `isEmpty` reports.
    constexpr Rect intersected(const Rect& r) const { return {max(Min, r.Min), min(Max, r.Max)}; }
    // An empty rectangle still counts by its corners, so uniting with a default one stretches the
    // result to the origin.
    constexpr Rect united(const Rect& r) const { return {min(Min, r.Min), max(Max, r.Max)}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Red, green and blue as fractions from 0 to 1.
struct Color {
    static constexpr std::string_view TypeName = "Color";

    double R = 0;
    double G = 0;
    double B = 0;

    // Takes channels from 0 to 255 and does not clamp them: 510 becomes 2.
    static constexpr Color rgb(double red, double green, double blue) { return {red / 255, green / 255, blue / 255}; }
    static constexpr Color grey(double fraction) { return {fraction, fraction, fraction}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Multiplies channel by channel, as for a tint: white changes nothing and black gives black.
    friend constexpr Color operator*(const Color& a, const Color& b) { return {a.R * b.R, a.G * b.G, a.B * b.B}; }
};

inline constexpr Color WHITE = Color::grey(1);
inline constexpr Color BLACK = Color::grey(0);

} // namespace quelmar
