// The purchase flow's detour: the user gets more Dravs or a membership, and the purchase then goes on by itself.
#include "CoreScripts/PurchasePromptScript2/PurchaseFlow.h"

#include "CoreScripts/PurchasePromptScript2/Requests.h"
#include "platform/services/Editor.h"

namespace quelmar::purchase {
namespace {

using enum PURCHASE_STATE;
using enum PURCHASE_FAILED;

constexpr Seconds RECHECK_INTERVAL = 0.5;
constexpr int RECHECKS_AFTER_STORE = 40; // the Dravs are paid for, and only slow to arrive
constexpr int RECHECKS_AFTER_PAGE = 4;

} // namespace

void PurchaseFlow::setBuyMoreDravsDialog(double funds)
{
    const double shortfall = data.price->amount - funds;
    if (!IsNativePurchasing(client.device))
        return enter(BUYDRAVS, upsellView(*data.info, shortfall, std::nullopt));

    const auto package = getDravsProductToBuyItem(client, shortfall);
    if (!package)
        return enter(FAILED, noPackageView(marketplace.siteName()));
    ThirdPartyProductName = package->productName;
    enter(BUYDRAVS, upsellView(*data.info, shortfall, package));
}

void PurchaseFlow::onBuyDravsPrompt()
{
    if (client.services.find<Editor>())
        return;
    purchaseState = BUYINGDRAVS;
    dialog.startPurchaseAnimation();
    if (!IsNativePurchasing(client.device))
        retryAfterVisiting("Upgrades/Dravs.aspx");
    else if (buyPackage(client, ThirdPartyProductName))
        retryPurchase({RECHECKS_AFTER_STORE, DEFAULT_ERROR});
    else
        onPurchaseFailed(DID_NOT_BUY_DRAVS);
}

void PurchaseFlow::retryAfterVisiting(std::string_view page)
{
    const int detour = ++currentDetour;
    visitPage(client, page);
    if (detour == currentDetour)
        retryPurchase({RECHECKS_AFTER_PAGE, DID_NOT_BUY_DRAVS});
}

void PurchaseFlow::retryPurchase(Patience patience)
{
    const int detour = currentDetour;
    Recheck result = recheck(detour);
    for (int checks = 0; result == Recheck::NotYet && checks < patience.furtherChecks; ++checks) {
        client.tasks.wait(RECHECK_INTERVAL);
        result = detour == currentDetour ? recheck(detour) : Recheck::Abandoned;
    }

    if (result == Recheck::Abandoned)
        return;
    if (result == Recheck::NotYet)
        onPurchaseFailed(patience.failure);
    else if (purchaseState == BUYITEM && data.price == firstPrice)
        onAcceptPurchase();
    else
        dialog.stopPurchaseAnimation();
}

// Works on a copy, since the user may end the prompt, and the game begin another, during any of its requests.
PurchaseFlow::Recheck PurchaseFlow::recheck(int detour)
{
    PurchaseData checked = data;
    Verdict verdict = canPurchase(client, checked);
    bool canPay = false;
    if (verdict.finding != Finding::Refused && detour == currentDetour) {
        const auto funds = checked.info->isFree ? 0 : getPlayerFunds(client, checked.price->currency);
        canPay = checked.info->isFree || funds >= checked.price->amount;
        verdict.funds = funds.value_or(0);
    }
    if (detour != currentDetour)
        return Recheck::Abandoned;

    // Where only money matters, the later of the two readings of the balance decides.
    if (verdict.finding == Finding::NeedsDravs || verdict.finding == Finding::MayBuy) {
        if (!canPay)
            return Recheck::NotYet;
        verdict.finding = Finding::MayBuy;
    }
    data = std::move(checked);
    present(verdict);
    return canPay ? Recheck::Passed : Recheck::NotYet;
}

} // namespace quelmar::purchase
