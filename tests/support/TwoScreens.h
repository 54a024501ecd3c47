// The same changes made at random on a screen that keeps what has not changed and on one that works everything out
// afresh, and how their draw lists compare.
#pragma once

#include "platform/gui/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace quelmar::test {

// A subtree taken over moved is moved by one sum, where one placed afresh adds up its ancestors' places again: the
// two may differ by the rounding of a sum.
inline constexpr double ROUNDING = 1e-9;

inline bool isNear(double a, double b)
{
    return std::abs(a - b) <= ROUNDING * std::max(1.0, std::abs(a));
}

inline bool isNear(const Rect& a, const Rect& b)
{
    return isNear(a.Min.X, b.Min.X) && isNear(a.Min.Y, b.Min.Y) && isNear(a.Max.X, b.Max.X) && isNear(a.Max.Y, b.Max.Y);
}

// Equal, but for that rounding.
inline bool drawsAlike(const DrawItem& kept, DrawItem fresh)
{
    if (!isNear(kept.rect, fresh.rect) || !isNear(kept.clip, fresh.clip))
        return false;
    fresh.rect = kept.rect;
    fresh.clip = kept.clip;
    return kept == fresh;
}

// The base of a test that changes two sides alike: `Side` is made from whether its screen keeps its work.
template <class Side>
class TwoScreens : public testing::Test {
protected:
    explicit TwoScreens(unsigned seed) : random(seed) {}

    // Applies the change to both sides.
    template <class Change>
    void both(Change change)
    {
        change(kept);
        change(fresh);
    }

    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }

    std::minstd_rand random;
    Side kept{true};
    Side fresh{false};
};

} // namespace quelmar::test
