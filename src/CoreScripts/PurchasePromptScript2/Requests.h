// What a prompt asks of the platform. Every call waits, and a failure is a result, never an error.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"

#include <variant>

namespace quelmar::purchase {

// Each gives nothing when the request fails or its answer cannot be read.
std::optional<ProductInfo> getProductInfo(Client& client, const PurchaseRequest& request);
std::optional<bool> isMarketplaceAvailable(Client& client);
std::optional<bool> doesPlayerOwnItem(Client& client, std::int64_t assetId);
std::optional<Balance> getPlayerBalance(Client& client);

// What the user has in one currency.
std::optional<double> getPlayerFunds(Client& client, Currency currency);

struct Bought {
    std::string receipt; // of a developer product
};

using PurchaseOutcome = std::variant<Bought, PURCHASE_FAILED>;

PurchaseOutcome sendPurchaseRequest(Client& client, ItemKind kind, const ProductInfo& info, Price price);

// The site's address in lower case, and that of the main site where the platform names the mobile one.
std::string siteBaseUrl(Client& client);

} // namespace quelmar::purchase
