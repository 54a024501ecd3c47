// How a gamepad reaches the toasts' buttons from the radial menu.
#pragma once

#include "CoreScripts/NotificationScript2/ToastQueue.h"

namespace quelmar::notifications {

// Waits for the radial menu, which exists only once a gamepad is connected.
void serveGamepadSelection(Client& client, ToastQueue& toasts);

} // namespace quelmar::notifications
