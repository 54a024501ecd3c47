// Keys by the names that SDL gives them, and the gamepad's buttons as "PadA", "PadStart", ...
#pragma once

#include "platform/input/Input.h"

#include <optional>

namespace quelmar::host {

// Case does not matter.
std::optional<Key> keyNamed(std::string_view name);

} // namespace quelmar::host
