// The on-screen buttons of the actions that game scripts bind, for touch devices.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runContextActionTouch(Client& client, Script& script);

} // namespace quelmar
