// The row above the inventory that tells what the gamepad's buttons do.
#pragma once

#include "Modules/BackpackScript/Frames.h"

namespace quelmar::backpack {

// Hidden, and laid out for good: nothing that it depends on changes during a game.
Ref<Frame> makeGamepadHints(const Screen& screen, const Frames& frames);

} // namespace quelmar::backpack
