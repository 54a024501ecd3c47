// The launcher of the developer console: it owns the function "ToggleDevConsole".
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runDeveloperConsole(Client& client, Script& script);

} // namespace quelmar
