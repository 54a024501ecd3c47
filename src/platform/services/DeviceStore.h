// The app store of a phone or tablet, which sells packages of premium currency. Other devices provide none.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

class DeviceStore {
public:
    // What the names of the store's products begin with, in each of the platform's apps. Both end in a full stop.
    struct ProductPrefixes {
        std::string androidAndUwp;
        std::string ios;
    };

    virtual ~DeviceStore() = default;

    virtual ProductPrefixes productPrefixes() const = 0;

    // Opens the store's own purchase screen. `PurchaseFinished` follows.
    virtual void promptPurchase(const Ref<Player>& player, const std::string& productName) = 0;

    Event<Ref<Player>, std::string, bool> PurchaseFinished; // the buyer, the product's name, bought
};

} // namespace quelmar
