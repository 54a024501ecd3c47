// The chain of checks that decides what a prompt may offer.
#pragma once

#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"
#include "platform/Client.h"

namespace quelmar::purchase {

enum class Finding { Refused, AlreadyOwned, NeedsMembership, NeedsDravs, MayBuy };

struct Verdict {
    Finding finding = Finding::Refused;
    PURCHASE_FAILED failure = PURCHASE_FAILED::DEFAULT_ERROR; // why it is refused
    double funds = 0;                                         // in the price's currency
};

// Fills in the item's information and its price as far as it gets; both are there from `NeedsMembership` on. Waits.
Verdict canPurchase(Client& client, PurchaseData& data);

} // namespace quelmar::purchase
