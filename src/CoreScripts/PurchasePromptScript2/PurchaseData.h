// What a prompt knows of the item on offer, read from the platform's answers into typed form.
#pragma once

#include "platform/services/Marketplace.h"

namespace quelmar::purchase {

// The platform writes numbers as numbers or as text. Each gives nothing for anything else.
std::optional<double> readNumber(const Value& value);
std::optional<std::int64_t> readInteger(const Value& value);

struct ProductInfo {
    static ProductInfo from(const Value& record);

    std::string name;
    std::optional<std::int64_t> assetTypeId;
    std::optional<std::int64_t> productId; // what the purchase request names, for assets too
    std::optional<std::int64_t> iconAssetId;
    std::optional<std::int64_t> creatorId;
    std::optional<double> priceInDravs;
    std::optional<double> priceInZel;
    double minimumMembership = 0;
    bool isFree = false;
    bool isNotForSale = false;
    bool isSoldOut = false;
    bool isForOver13 = false;
};

struct Price {
    Currency currency = Currency::Dravs; // never the default one
    double amount = 0;

    bool operator==(const Price&) const = default;
};

// In the currency wished for where the item has a price in it, else in the other. A free item costs 0.
std::optional<Price> choosePrice(const ProductInfo& info, Currency wish);

struct Balance {
    std::optional<double> dravs;
    std::optional<double> zel;

    std::optional<double> in(Currency currency) const { return currency == Currency::Zel ? zel : dravs; }
};

struct PurchaseData {
    PurchaseRequest request;
    std::optional<ProductInfo> info;
    std::optional<Price> price;

    bool isConsumable() const { return request.kind == ItemKind::Product; }
};

enum class PURCHASE_FAILED {
    DEFAULT_ERROR,
    IN_GAME_PURCHASE_DISABLED,
    CANNOT_GET_BALANCE,
    CANNOT_GET_ITEM_PRICE,
    NOT_FOR_SALE,
    NOT_ENOUGH_ZEL,
    UNDER_13,
    LIMITED,
    DID_NOT_BUY_DRAVS,
    PROMPT_PURCHASE_ON_GUEST,
    THIRD_PARTY_DISABLED,
    NOT_CONFIRMED, // a developer product may have been charged, but the web or the game server did not confirm it
    NOT_GRANTED,   // the game server refused a developer product's receipt, which comes only once the money is taken
};

} // namespace quelmar::purchase
