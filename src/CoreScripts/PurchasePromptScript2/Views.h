// What the dialog says in each situation, as plain data.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "CoreScripts/PurchasePromptScript2/Shops.h"

namespace quelmar::purchase {

enum class Button { Buy, Free, BuyDravs, BuyZV, Cancel, Ok, OkPurchased };

struct View {
    std::string description;
    std::vector<Button> buttons;
    std::optional<std::string> balanceLine;
    std::optional<Price> price;
    bool showsErrorIcon = false; // in place of the item's preview
};

View offerView(const ProductInfo& info, Price price, double funds);
View membershipView(const ProductInfo& info, Price price);
View alreadyOwnedView();
View failureView(PURCHASE_FAILED failure, const std::optional<ProductInfo>& info, const std::string& siteName);

// Without a package, the Dravs are to be had on the web site.
View upsellView(const ProductInfo& info, double shortfall, const std::optional<DravsPackage>& package);
View noPackageView(const std::string& siteName);

View successView(const ProductInfo& info, Currency currency, std::optional<double> fundsLeft);

} // namespace quelmar::purchase
