// The two loading screens. The engine starts one of them as soon as a game begins to load.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// Fades when the game is ready and leaves its error banner behind.
void runLoadingScript(Client& client, Script& script);

// Goes at once, banner and all.
void runOlderLoadingScript(Client& client, Script& script);

} // namespace quelmar
