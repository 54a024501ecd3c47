// The platform's marketplace as one client sees it: what things cost, and the game's requests to sell them.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/scene/Players.h"

namespace quelmar {

enum class Currency { Default, Dravs, Zel };

// An asset is owned once; a developer product is a consumable that the game sells.
enum class ItemKind { Asset, Product };

struct PurchaseRequest {
    Ref<Player> player;
    ItemKind kind = ItemKind::Asset;
    std::int64_t id = 0;
    bool equipOnPurchase = false;
    Currency currency = Currency::Default;
};

class Marketplace {
public:
    virtual ~Marketplace() = default;

    // A record, or its JSON text, with "Name", "Creator" (a record of "Id" and "Name"), the prices and so on.
    // A place is an asset too.
    virtual Pending<Value> productInfo(std::int64_t id, ItemKind kind = ItemKind::Asset) = 0;

    // Tells the game how a prompt has ended.
    virtual void signalPromptFinished(const PurchaseRequest& request, bool bought) = 0;

    // Hands a developer product's receipt to the game server, which answers with `ServerPurchaseVerification`.
    virtual void reportReceipt(const std::string& receipt, std::int64_t userId, std::int64_t productId) = 0;

    // Whether the place's developer allows the sale of other creators' items.
    virtual bool allowsThirdPartySales() const = 0;

    // The host under which users reach the platform's web site.
    virtual std::string siteName() const = 0;

    Event<PurchaseRequest> PurchaseRequested;
    // A record with "playerId" and "productId", or nothing when the receipt was refused.
    Event<Value> ServerPurchaseVerification;
};

} // namespace quelmar
