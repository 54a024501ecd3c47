// Getting a paid item to the player: gear to the backpack, a product's receipt to the game server. Both wait.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"
#include "platform/services/Marketplace.h"

#include <deque>

namespace quelmar::purchase {

// Puts the asset's tool into the backpack, when it is gear that the game wants equipped.
void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info);

// A developer product's receipts and the game server's verdicts on them. A verdict names the player and the product
// but never the receipt, so one that may still answer an earlier receipt, whose wait ran out, is taken as that
// receipt's: a prompt believes only a verdict that can be its own.
class Receipts {
public:
    explicit Receipts(Client& client);

    // Reports the receipt and waits a while for the game server's verdict on it: nothing when the server accepts it,
    // else how the purchase stands.
    std::optional<PURCHASE_FAILED> redeem(const std::string& receipt, std::int64_t productId);

private:
    struct Wait {
        std::int64_t productId;
        Pending<std::optional<PURCHASE_FAILED>> verdict;
    };

    void onVerification(const Value& answer);
    bool isForAnEarlierReceipt(const Value& answer);
    bool accepts(const Value& answer, std::int64_t productId) const;

    Client& client;
    Marketplace& marketplace;
    std::optional<Wait> waiting;         // while a prompt waits for its receipt's verdict
    std::deque<std::int64_t> unanswered; // the products of the receipts whose wait ran out, oldest first
};

} // namespace quelmar::purchase
