// The places outside the game where a user spends real money. The stand-ins play a user who does, after a moment.
#pragma once

#include "local/LocalEconomy.h"
#include "platform/services/Browser.h"
#include "platform/services/DeviceStore.h"

namespace quelmar::host {

class LocalDeviceStore : public DeviceStore {
public:
    explicit LocalDeviceStore(LocalGame& game) : game(game) {}

    ProductPrefixes productPrefixes() const override { return prefixes; }
    void promptPurchase(const Ref<Player>& player, const std::string& productName) override;

    ProductPrefixes prefixes{"example.quelmar.app.", "example.quelmar.ios."};
    bool userBuys = true;
    Seconds visitTime = 2;

private:
    LocalGame& game;
};

// On the currency page the user buys Dravs, and on the membership page the next tier.
class LocalBrowser : public Browser {
public:
    static constexpr std::int64_t DRAVS_PER_VISIT = 2000;

    explicit LocalBrowser(LocalClient& local) : game(local.game), player(local.client.localPlayer) {}

    void openWindow(const std::string& address) override;

    bool userBuys = true;
    Seconds visitTime = 2;

private:
    void buyOn(const std::string& address);

    LocalGame& game;
    Ref<Player> player;
};

// Provides the browser and, where the device has one, its store. What a console's store sells is credited too.
void wireShops(LocalClient& local);

} // namespace quelmar::host
