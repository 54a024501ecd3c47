// Keeps who follows whom among the players, tells each client its share, and passes new follows on.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runServerSocialScript(Server& server, Script& script);

} // namespace quelmar
