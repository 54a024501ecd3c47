// The prompt through which a game sells the local player an asset or a developer product.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

void runPurchasePromptScript2(Client& client, Script& script);

} // namespace quelmar
