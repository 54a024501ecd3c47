// Lets the user hold conversations with non-player characters.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runMainBotChatScript2(Client& client, Script& script);

} // namespace quelmar
