// The life of a prompt, from the game's request to the one signal that tells the game how it ended.
#pragma once

#include "CoreScripts/PurchasePromptScript2/Checks.h"
#include "CoreScripts/PurchasePromptScript2/Delivery.h"
#include "CoreScripts/PurchasePromptScript2/PurchaseDialog.h"

namespace quelmar::purchase {

enum class PURCHASE_STATE { DEFAULT = 1, FAILED, SUCCEEDED, BUYITEM, BUYDRAVS, BUYINGDRAVS, BUYZV };

class PurchaseFlow {
public:
    PurchaseFlow(Client& client, PurchaseDialog& dialog);

private:
    void onPurchasePrompt(const PurchaseRequest& request);
    void onConfirmed();
    void onAcceptPurchase();
    void onPurchaseSuccess();
    void onPurchaseFailed(PURCHASE_FAILED failure);
    void onPromptEnded();
    void present(const Verdict& verdict);
    void enter(PURCHASE_STATE next, const View& view);

    // The detour for more Dravs or a membership, in Upsell.cpp.
    struct Patience {
        int furtherChecks;
        PURCHASE_FAILED failure; // when none of them passes
    };
    enum class Recheck { Passed, NotYet, Abandoned };

    void setBuyMoreDravsDialog(double funds);
    void onBuyDravsPrompt();
    void retryAfterVisiting(std::string_view page);
    void retryPurchase(Patience patience);
    Recheck recheck(int detour);

    Client& client;
    Marketplace& marketplace;
    PurchaseDialog& dialog;
    Receipts receipts{client};

    bool IsCurrentlyPrompting = false;                      // from the request until the dialog has slid out
    PURCHASE_STATE purchaseState = PURCHASE_STATE::DEFAULT; // `DEFAULT` before the first view and after the end
    PurchaseData data;                                      // always what the dialog's view stands for
    std::optional<Price> firstPrice;                        // the only price that is paid without a further click
    std::string ThirdPartyProductName;

    // Moves on when the user buys, ends the prompt or sets out on a new detour. A detour that finds it moved stops.
    int currentDetour = 0;
};

} // namespace quelmar::purchase
