// The stand-in's books: what is for sale, what each user has and owns, and the receipts that are still open.
#pragma once

#include "local/LocalWeb.h"

#include <set>

namespace quelmar::host {

class LocalEconomy {
public:
    struct Account {
        std::int64_t dravs = 1000;
        std::int64_t zel = 250;
        std::set<std::int64_t> assets;
    };

    // Serves the economy's endpoints, and lists the place itself.
    explicit LocalEconomy(LocalGame& game);

    // Whether the receipt is for this user and product. It can be redeemed once.
    bool redeem(const std::string& receipt, std::int64_t userId, std::int64_t productId);

    std::map<std::int64_t, Value> items;      // product information, by asset id or developer product id
    std::map<std::int64_t, Account> accounts; // by user id
    bool isEnabled = true;

private:
    struct Sale {
        std::int64_t userId;
        std::int64_t productId;

        bool operator==(const Sale&) const = default;
    };

    Value sellAsset(const WebCall& call);
    Value sellProduct(const WebCall& call);
    std::int64_t itemAskedFor(const WebCall& call) const;

    // Takes the price from the caller's account, or gives the reason why not.
    std::optional<std::string> charge(const WebCall& call, const Value& item, std::string_view priceField);

    LocalWeb& web;
    std::map<std::string, Sale> openReceipts;
    std::map<std::string, std::string> receiptsByRequestId;
};

} // namespace quelmar::host
