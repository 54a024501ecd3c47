// The ring of six sectors that the gamepad's Start button opens.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runGamepadMenu(Client& client, Script& script);

} // namespace quelmar
