/*
 * Answers product lookups and checks receipts against the shared economy, each after a short
 * latency.
 */
#include "local/LocalMarketplace.h"

namespace quelmar::host {

Pending<Value> LocalMarketplace::productInfo(std::int64_t id, ItemKind)
{
    // The books are read when the job runs, so a change made during the latency counts. An error
    // raised here fails the pending answer.
    const auto lookUp = [this, id] {
        const auto item = economy.items.find(id);
        if (item == economy.items.end())
            throw Error("HTTP 404 (Not Found)");
        return item->second;
    };
    return game.answerLater(lookUp, latency);
}

void LocalMarketplace::signalPromptFinished(const PurchaseRequest& request, bool bought)
{
    game.Called.fire(request.kind == ItemKind::Asset ? "PromptPurchaseFinished" : "PromptProductPurchaseFinished",
                     {request.player->UserId.get(), request.id, bought});
}

void LocalMarketplace::reportReceipt(const std::string& receipt, std::int64_t userId, std::int64_t productId)
{
    game.Called.fire("ReportReceipt", {receipt, userId, productId});
    const auto verify = [=, this] {
        // Redeeming uses the receipt up. Unless the purchase endpoint is scripted, a second report
        // of it is answered with an empty value.
        const bool isGood = economy.redeem(receipt, userId, productId);
        ServerPurchaseVerification.fire(isGood ? Record{{"playerId", userId}, {"productId", productId}} : Value());
    };
    game.later(verify, latency);
}

} // namespace quelmar::host
