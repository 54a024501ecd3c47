/*
 * Maps health to a share of the bar and that share to a colour blended from three samples.
 */
#include "CoreScripts/Topbar/HealthColor.h"

#include <array>

namespace quelmar::topbar {
namespace {

struct Sample {
    double share;
    Color color;
};

// Must stay in ascending order, since the clamp takes its limits from the first and last entry.
constexpr std::array<Sample, 3> SAMPLES{{{0.1, HEALTH_RED}, {0.5, HEALTH_YELLOW}, {0.8, HEALTH_GREEN}}};

} // namespace

double healthShare(double health, double maxHealth)
{
    const double share = maxHealth > 0 ? health / maxHealth : 0;
    // Written as a test for more than zero so that NaN also ends as 0.
    return share > 0 ? std::min(share, 1.0) : 0;
}

// Each sample counts by the inverse square of its distance.
Color HealthbarColorTransferFunction(double share)
{
    share = std::clamp(share, SAMPLES.front().share, SAMPLES.back().share);
    Color sum;
    double weights = 0;
    for (const auto& [position, color] : SAMPLES) {
        // An exact hit must return here, because its weight would divide by zero. At 0.3 red and
        // yellow each weigh 25 and green 4, so the result is nearly an even mix of the first two.
        if (share == position)
            return color;
        const double weight = 1 / ((share - position) * (share - position));
        sum = {sum.R + weight * color.R, sum.G + weight * color.G, sum.B + weight * color.B};
        weights += weight;
    }
    return {sum.R / weights, sum.G / weights, sum.B / weights};
}

} // namespace quelmar::topbar
