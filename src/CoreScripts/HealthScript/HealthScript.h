// The classic health bar at the bottom of the screen, for games without the top bar.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runHealthScript(Client& client, Script& script);

} // namespace quelmar
