// The strip across the top of the screen: its icons, the player's name and health, and their statistics.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runTopbar(Client& client, Script& script);

} // namespace quelmar
