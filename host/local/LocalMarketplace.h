// One client's marketplace. Games and tests fire `PurchaseRequested` themselves.
#pragma once

#include "local/LocalEconomy.h"
#include "platform/services/Marketplace.h"

namespace quelmar::host {

class LocalMarketplace : public Marketplace {
public:
    explicit LocalMarketplace(LocalGame& game) : game(game), economy(game.backends.get<LocalEconomy>()) {}

    // Fails for an id that the economy does not list.
    Pending<Value> productInfo(std::int64_t id, ItemKind kind) override;
    void signalPromptFinished(const PurchaseRequest& request, bool bought) override;
    void reportReceipt(const std::string& receipt, std::int64_t userId, std::int64_t productId) override;
    bool allowsThirdPartySales() const override { return thirdPartySales; }
    std::string siteName() const override { return site; }

    bool thirdPartySales = false;
    std::string site = "www.quelmar.example";
    Seconds latency = 0.05;

private:
    LocalGame& game;
    LocalEconomy& economy;
};

} // namespace quelmar::host
