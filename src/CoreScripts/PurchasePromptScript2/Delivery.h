// Getting a paid item to the player. Both calls wait.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"

namespace quelmar::purchase {

// Puts the asset's tool into the backpack, when it is gear that the game wants equipped.
void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info);

// Reports a developer product's receipt and waits a while for the game server's verdict on it: nothing when the
// server accepts it, else how the purchase stands.
std::optional<PURCHASE_FAILED> redeemReceipt(Client& client, const std::string& receipt, std::int64_t productId);

} // namespace quelmar::purchase
