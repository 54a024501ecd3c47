// Draws what players chat, and what parts and models say, as speech bubbles above the speaker.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runBubbleChat(Client& client, Script& script);

} // namespace quelmar
