/*
 * Runs one prompt at a time as a state machine. A request is checked, and the verdict picks a
 * state and the view that goes with it; a confirmation is then answered according to that state.
 * Buying waits for the web and ends in success or failure, both of which leave the dialog open
 * until the user closes it. onPromptEnded resets the state and sends the closing signal.
 */
#include "CoreScripts/PurchasePromptScript2/PurchaseFlow.h"

#include "CoreScripts/PurchasePromptScript2/Requests.h"

namespace quelmar::purchase {
namespace {

using enum PURCHASE_STATE;

constexpr Seconds MIN_SPINNER_TIME = 1;

} // namespace

PurchaseFlow::PurchaseFlow(Client& client, PurchaseDialog& dialog)
    : client(client), marketplace(client.services.get<Marketplace>()), dialog(dialog)
{
    marketplace.PurchaseRequested.connect(this, &PurchaseFlow::onPurchasePrompt);
    dialog.Confirmed.connect(this, &PurchaseFlow::onConfirmed);
    dialog.Dismissed.connect(this, &PurchaseFlow::onPromptEnded);
}

void PurchaseFlow::onPurchasePrompt(const PurchaseRequest& request)
{
    if (request.player != client.localPlayer || IsCurrentlyPrompting)
        return;
    // Set before canPurchase runs, so that a second request arriving meanwhile is dropped.
    IsCurrentlyPrompting = true;
    data = {request};
    const Verdict verdict = canPurchase(client, data);
    firstPrice = data.price;
    present(verdict);
    dialog.show();
}

void PurchaseFlow::onConfirmed()
{
    switch (purchaseState) {
    case FAILED:
    case SUCCEEDED: return onPromptEnded();
    case BUYITEM: return onAcceptPurchase();
    case BUYDRAVS: return onBuyDravsPrompt();
    case BUYZV: return retryAfterVisiting("Upgrades/ZorvaneMemberships.aspx");
    // With no view yet, or with a Dravs purchase under way, a confirmation does nothing.
    case DEFAULT:
    case BUYINGDRAVS: return;
    }
}

// Nothing can come between: the spinner keeps the user's controls away, and any detour is called off.
void PurchaseFlow::onAcceptPurchase()
{
    ++currentDetour;
    const PurchaseData bought = data; // held through the waits below
    dialog.disableControllerInput();
    dialog.startPurchaseAnimation();
    const Seconds began = client.tasks.now();
    const PurchaseOutcome outcome = sendPurchaseRequest(client, bought.request.kind, *bought.info, *bought.price);
    // Waits a whole further second, not the remainder: an answer after 0.2 seconds shows the
    // spinner for about 1.2.
    if (client.tasks.now() - began < MIN_SPINNER_TIME)
        client.tasks.wait(MIN_SPINNER_TIME);
    dialog.enableControllerInput();

    if (const auto* failure = std::get_if<PURCHASE_FAILED>(&outcome))
        return onPurchaseFailed(*failure);
    // A consumable counts as bought only once its receipt is redeemed, so a sale can still end as
    // a failure here. std::get cannot throw, as the other alternative has already returned.
    if (!bought.isConsumable())
        handOverGear(client, bought.request, *bought.info);
    else if (const auto failure = receipts.redeem(std::get<Bought>(outcome).receipt, *bought.info->productId))
        return onPurchaseFailed(*failure);
    onPurchaseSuccess();
}

void PurchaseFlow::onPurchaseSuccess()
{
    const Currency currency = data.price->currency;
    // Read while the spinner still runs, so the balance is the one after the purchase and the new
    // wording is complete when the content reappears.
    const auto fundsLeft = getPlayerFunds(client, currency);
    purchaseState = SUCCEEDED;
    dialog.setWording(successView(*data.info, currency, fundsLeft));
    dialog.stopPurchaseAnimation();
}

void PurchaseFlow::onPurchaseFailed(PURCHASE_FAILED failure)
{
    enter(FAILED, failureView(failure, data.info, marketplace.siteName()));
    // Also stops the spinner and brings the content back when the failure follows a purchase
    // attempt.
    dialog.show();
}

void PurchaseFlow::onPromptEnded()
{
    // Makes a second ending harmless: the state is reset below before the signal goes out, so each
    // prompt is signalled once.
    if (purchaseState == DEFAULT)
        return;
    const bool bought = std::exchange(purchaseState, DEFAULT) == SUCCEEDED;
    ++currentDetour;
    // New requests are still refused during the slide, although the signal below does not wait for
    // it.
    dialog.hide([this] { IsCurrentlyPrompting = false; });
    marketplace.signalPromptFinished(std::exchange(data, {}).request, bought);
}

void PurchaseFlow::present(const Verdict& verdict)
{
    switch (verdict.finding) {
    case Finding::Refused: return onPurchaseFailed(verdict.failure);
    case Finding::AlreadyOwned: return enter(FAILED, alreadyOwnedView());
    case Finding::NeedsMembership: return enter(BUYZV, membershipView(*data.info, *data.price));
    case Finding::NeedsDravs: return setBuyMoreDravsDialog(verdict.funds);
    case Finding::MayBuy: return enter(BUYITEM, offerView(*data.info, *data.price, verdict.funds));
    }
}

// State and view change together, because onConfirmed judges a click by the state alone.
void PurchaseFlow::enter(PURCHASE_STATE next, const View& view)
{
    purchaseState = next;
    dialog.setView(view, data);
}

} // namespace quelmar::purchase
