// How a tween moves.
#pragma once

#include "platform/runtime/Tasks.h"

namespace quelmar {

enum class Curve { Linear, Sine, Quad, Quart, Back, Bounce, Elastic };
enum class Ease { In, Out, InOut };

// What a tween does when its channel is already running one.
enum class IfRunning { Replace, Refuse };

struct Motion {
    Curve curve = Curve::Quad;
    Ease ease = Ease::Out;
    Seconds duration = 1;
    IfRunning ifRunning = IfRunning::Replace;
};

// Lands inside the call and stops the running tween, whose completion then never runs.
inline constexpr Motion AT_ONCE{.duration = 0};

// The share of the way covered after a share of the time, both from 0 to 1.
double eased(Curve curve, Ease ease, double progress);

} // namespace quelmar
