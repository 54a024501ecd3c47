/*
 * Computes easing curves: each has one ease-in form, from which `eased` derives the other two by
 * mirroring.
 */
#include "platform/gui/Motion.h"

#include <cmath>
#include <numbers>

namespace quelmar {
namespace {

using std::numbers::pi;

// Four parabolas, each half as wide as the one before.
double bounceOut(double t)
{
    // The widths shown, 1 + 1 + 0.5 + 0.25, fill this span; each arc meets its neighbour at 1, and
    // the second dips to 0.75.
    constexpr double SPAN = 2.75;
    const auto arc = [x = t * SPAN](double middle, double halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (t * SPAN < 1)
        return arc(0, 1);
    if (t * SPAN < 2)
        return arc(1.5, 0.5);
    return t * SPAN < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

double easedIn(Curve curve, double t)
{
    constexpr double BACK_SWING = 1.7; // overshoots by a tenth of the way
    constexpr double ELASTIC_PERIOD = 0.3;
    switch (curve) {
    case Curve::Linear: return t;
    case Curve::Sine: return 1 - std::cos(t * pi / 2);
    case Curve::Quad: return t * t;
    case Curve::Quart: return t * t * t * t;
    case Curve::Back: return t * t * (t + BACK_SWING * (t - 1));
    case Curve::Bounce: return 1 - bounceOut(1 - t);
    case Curve::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / ELASTIC_PERIOD);
    }
    return t;
}

} // namespace

double eased(Curve curve, Ease ease, double progress)
{
    // Exact ends matter: the elastic form alone would give about -0.0005 at 0.
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::In: return easedIn(curve, progress);
    case Ease::Out: return 1 - easedIn(curve, 1 - progress);
    case Ease::InOut: break;
    }
    // Two half-size copies, the second mirrored: with `Quad`, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    return progress < 0.5 ? easedIn(curve, 2 * progress) / 2 : 1 - easedIn(curve, 2 - 2 * progress) / 2;
}

} // namespace quelmar
