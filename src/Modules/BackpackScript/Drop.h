// What becomes of a tool when its dragged slot is let go.
#pragma once

#include "Modules/BackpackScript/Slots.h"

namespace quelmar::backpack {

void dropSlot(Slots& slots, const Frames& frames, Slot& slot, Vec2 point, Seconds now);

} // namespace quelmar::backpack
