// How the GUI's value types are written in a step's JSON.
#pragma once

#include "platform/runtime/Value.h"

namespace quelmar::host {

// Replaces each of these one-field objects, at any depth, by the typed value:
//   {"rgb": [255, 128, 0]}      a colour
//   {"dim2": [0.5, 10, 0, 20]}  a position or size: x scale, x pixels, y scale, y pixels
//   {"font": "SansBold"}        Legacy, Arial, ArialBold, Sans or SansBold
// Raises a `StepError` when the field of such an object holds something else.
Value withGuiValues(const Value& json);

} // namespace quelmar::host
