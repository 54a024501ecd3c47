// Getting a paid item to the player. Both calls wait.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"

namespace quelmar::purchase {

// Puts the asset's tool into the backpack, when it is gear that the game wants equipped.
void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info);

// Reports a developer product's receipt. True when the game server accepts it.
bool redeemReceipt(Client& client, const std::string& receipt, std::int64_t productId);

} // namespace quelmar::purchase
