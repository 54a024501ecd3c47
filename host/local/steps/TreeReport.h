// The GUI as data, for scripts that check what is on screen.
#pragma once

#include "platform/gui/Screen.h"

namespace quelmar::host {

// One line of JSON: the core's roots, then the player's own. Rectangles are in window pixels.
std::string describeTree(const Screen& screen);

} // namespace quelmar::host
