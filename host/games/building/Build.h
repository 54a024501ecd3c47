// A personal build server with the build tools, the set panel and a working stamper.
#pragma once

#include "local/LocalGame.h"

namespace quelmar::host::building {

// With the flag "BuildMode" the tools come from build mode, with its tutorial, and not by permission and rank.
void setUp(LocalClient& local);

// The game's script behind the build tools.
void runWorkshop(Client& client, Script& script);

} // namespace quelmar::host::building
