// What the Help page can show. Each display is as wide as its parent and has a height in pixels.
#pragma once

#include "platform/Platform.h"

namespace quelmar::menu {

// Tables of actions and their keys.
Ref<Frame> makeKeyboardHelp(Platform platform, bool canHideHud);

// A picture of the platform's gamepad, with labels.
Ref<Frame> makeGamepadHelp(Platform platform, bool isTenFoot);

// Labels where the touch controls lie, and the gestures.
Ref<Frame> makeTouchHelp(double screenHeight, bool isSmallScreen);

} // namespace quelmar::menu
