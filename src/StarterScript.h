// The two start-up scripts, which begin the interface's life in every game.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// Starts the client's components in their fixed order, and waits for none of them.
void runStarterScript(Client& client, Script& script);

// Waits until the game runs, then serves the remote events that the clients fire.
void runServerStarterScript(Server& server, Script& script);

} // namespace quelmar
