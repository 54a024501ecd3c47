// The rows that choose how the character is controlled. The game's developer can take each choice from the user.
#pragma once

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar::menu {

// "Shift Lock Switch", "Camera Mode" and "Movement Mode", as far as the device has a use for them.
void addControlModeRows(Utility& kit, SettingsPage& page);

} // namespace quelmar::menu
