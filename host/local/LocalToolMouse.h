// Feeds a tool's mouse from a client's input.
#pragma once

#include "platform/Client.h"
#include "platform/scene/ToolMouse.h"

namespace quelmar::host {

// The mouse follows the pointer, or a finger, for as long as the calling script lives.
Ref<ToolMouse> makeToolMouse(Client& client);

} // namespace quelmar::host
