// The older screen's six blocks, which run in from the left, merge in the middle and leave to the right.
#pragma once

#include "platform/Platform.h"

namespace quelmar::loading {

// Puts the blocks above the bar and moves them for as long as the calling task lives.
[[noreturn]] void runBlocks(Client& client, const Ref<Frame>& bar, double screenWidth);

} // namespace quelmar::loading
