/*
 * Answers the economy's web calls from two maps, the listed items and the users' accounts. A sale
 * finds the item, charges the caller, and only then records the purchase: an asset goes into the
 * account, a product leaves an open receipt. Handing that receipt to `redeem` closes it. The web
 * handlers keep this object's address, so it must stay in place while they can be called.
 */
#include "local/LocalEconomy.h"

namespace quelmar::host {
namespace {

constexpr auto PRODUCT_PURCHASE_PATH = "marketplace/submitpurchase";
constexpr std::int64_t ZEL_TYPE_ID = 2;

// A refused sale is an ordinary answer with a status, whereas an unknown product raises an HTTP
// error.
Value refusal(const std::string& status)
{
    return Record{{"success", false}, {"status", status}};
}

} // namespace

LocalEconomy::LocalEconomy(LocalGame& game) : web(game.backends.get<LocalWeb>())
{
    items[LocalGame::PLACE_ID] = Record{
        {"Name", "Harbour Heights"},
        {"Creator", Record{{"Id", LocalGame::CREATOR_ID}, {"Name", "Ann"}}},
        {"IsForSale", false},
        {"IsPublicDomain", false},
    };

    web.serve("my/economy-status", [this](const WebCall&) { return Record{{"isMarketplaceEnabled", isEnabled}}; });
    web.serve("ownership/hasAsset", [this](const WebCall& call) {
        // This asks about the user named in the call, while the balances below are the caller's
        // own. Looking up an unknown user opens an account with the starting amounts.
        return accounts[call.integerField("userId")].assets.contains(call.integerField("assetId"));
    });
    web.serve("currency/balance", [this](const WebCall& call) {
        return Record{{"dravs", accounts[call.userId].dravs}, {"tickets", accounts[call.userId].zel}};
    });
    web.serve("my/platform-currency-budget", [this](const WebCall& call) {
        return Record{{"Dravs", accounts[call.userId].dravs}};
    });
    web.serve("asset-thumbnail/json", [](const WebCall&) { return Record{{"Final", true}}; });
    web.serve("marketplace/purchase", [this](const WebCall& call) { return sellAsset(call); });
    web.serve(PRODUCT_PURCHASE_PATH, [this](const WebCall& call) { return sellProduct(call); });
}

bool LocalEconomy::redeem(const std::string& receipt, std::int64_t userId, std::int64_t productId)
{
    const auto open = openReceipts.find(receipt);
    if (open == openReceipts.end())
        return web.isScripted(PRODUCT_PURCHASE_PATH); // a scripted answer speaks for the books
    // A mismatch leaves the receipt open. If receipt-1 was sold to user 5 for product 9, redeeming
    // it for product 8 fails, and redeeming it for product 9 still works afterwards.
    if (open->second != Sale{userId, productId})
        return false;
    openReceipts.erase(open);
    return true;
}

Value LocalEconomy::sellAsset(const WebCall& call)
{
    const std::int64_t assetId = itemAskedFor(call);
    std::set<std::int64_t>& owned = accounts[call.userId].assets;
    if (owned.contains(assetId))
        return refusal("AlreadyOwned");
    if (const auto reason = charge(call, items[assetId], "purchasePrice"))
        return refusal(*reason);
    owned.insert(assetId);
    return Record{{"success", true}};
}

// A request that is repeated gets its first receipt again, and is not charged again.
Value LocalEconomy::sellProduct(const WebCall& call)
{
    // The user id is part of the key, so two users may send the same request id without sharing a
    // receipt.
    const std::string requestId = std::to_string(call.userId) + "/" + call.field("requestId");
    if (!receiptsByRequestId.contains(requestId)) {
        // A refusal is not remembered, so the same request can succeed later, for example once the
        // account has enough.
        if (const auto reason = charge(call, items[itemAskedFor(call)], "expectedUnitPrice"))
            return refusal(*reason);
        // Requests are never erased from the map, so its size gives a fresh number each time:
        // receipt-1, then receipt-2.
        const std::string receipt = "receipt-" + std::to_string(receiptsByRequestId.size() + 1);
        receiptsByRequestId[requestId] = receipt;
        openReceipts[receipt] = {call.userId, call.integerField("productId")};
    }
    return Record{{"success", true}, {"receipt", receiptsByRequestId[requestId]}};
}

// Callers send a product id, but `items` is keyed by asset or developer product id, so this
// searches the entries and returns the key of the match.
std::int64_t LocalEconomy::itemAskedFor(const WebCall& call) const
{
    const std::string productId = std::to_string(call.integerField("productId"));
    for (const auto& [id, item] : items) {
        if (item["ProductId"].toText() == productId)
            return id;
    }
    throw Error("HTTP 404 (Not Found)");
}

std::optional<std::string> LocalEconomy::charge(const WebCall& call, const Value& item, std::string_view priceField)
{
    if (!isEnabled)
        return "EconomyDisabled";
    // An item in the public domain passes before its price and the balance are looked at, and
    // costs nothing.
    if (item["IsPublicDomain"].isTrue())
        return std::nullopt;
    if (item["IsForSale"] == false)
        return "NotForSale";

    const bool inZel = call.integerField("currencyTypeId") == ZEL_TYPE_ID;
    const std::int64_t price = call.integerField(priceField);
    // The caller states the price it showed the user, and a sale at any other price is refused. A
    // negative price must not pass, since subtracting it would add to the balance.
    if (item[inZel ? "PriceInTickets" : "PriceInDravs"].toText() != std::to_string(price) || price < 0)
        return "PriceChanged";
    std::int64_t& balance = inZel ? accounts[call.userId].zel : accounts[call.userId].dravs;
    // With 250 zel, a price of 250 passes and leaves 0, while 251 is refused and leaves the
    // balance as it was.
    if (balance < price)
        return "InsufficientFunds";
    balance -= price;
    return std::nullopt;
}

} // namespace quelmar::host
