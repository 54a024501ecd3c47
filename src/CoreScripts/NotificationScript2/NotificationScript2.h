// The toasts at the right edge of the screen, the engine's banner and the marketplace's confirmation pop-up.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runNotificationScript2(Client& client, Script& script);

} // namespace quelmar
