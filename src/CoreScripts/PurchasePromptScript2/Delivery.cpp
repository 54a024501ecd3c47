#include "CoreScripts/PurchasePromptScript2/Delivery.h"

#include "platform/services/AssetLoader.h"

#include <algorithm>

namespace quelmar::purchase {
namespace {

constexpr int GEAR_TYPE_ID = 19;

// A game server that has not answered by then may never answer, and the prompt is not to wait for ever.
constexpr Seconds VERIFICATION_TIME_LIMIT = 30;

// How long after its wait a receipt's verdict may still come. A verdict later than that is taken for a later
// receipt's, so one that never comes troubles only the purchases of the next few minutes.
constexpr Seconds UNANSWERED_KEPT_FOR = 5 * 60;

Ref<Tool> getToolAsset(Client& client, std::int64_t assetId)
{
    const auto container = client.services.get<AssetLoader>().load(assetId).tryAwait().value_or(nullptr);
    if (const auto tool = as<Tool>(container))
        return tool;
    return container ? container->findChildOfClass<Tool>() : nullptr;
}

// The product of a receipt that is one of two, nothing when they differ.
std::optional<std::int64_t> either(std::optional<std::int64_t> one, std::optional<std::int64_t> other)
{
    return one == other ? one : std::nullopt;
}

} // namespace

void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info)
{
    if (!request.equipOnPurchase || info.assetTypeId != GEAR_TYPE_ID)
        return;
    if (const auto tool = getToolAsset(client, request.id))
        tool->Parent = client.localPlayer->tools();
}

bool Receipts::Answer::mayAnswer(std::optional<std::int64_t> receiptProduct) const
{
    return !productId || !receiptProduct || productId == receiptProduct;
}

Receipts::Receipts(Client& client) : client(client), marketplace(client.services.get<Marketplace>())
{
    marketplace.ServerPurchaseVerification.connect(this, &Receipts::onVerification);
}

std::optional<PURCHASE_FAILED> Receipts::redeem(const std::string& receipt, std::int64_t productId)
{
    const Pending<Outcome> verdict;
    waiting = Wait{productId, verdict};
    client.tasks.delay(VERIFICATION_TIME_LIMIT, [verdict] { verdict.resolve(PURCHASE_FAILED::NOT_CONFIRMED); });
    marketplace.reportReceipt(receipt, client.localPlayer->UserId, productId);
    const auto outcome = verdict.await();
    const Wait ended = *std::exchange(waiting, std::nullopt);
    // Its verdict may come yet, or come again after a refusal. After an acceptance that may have been the rival's,
    // one of the two still waits for its own.
    if (!ended.isAnswered)
        keepUnanswered(ended.rival ? either(ended.rival->productId, productId) : productId);
    else if (outcome == PURCHASE_FAILED::NOT_GRANTED)
        keepUnanswered(productId);
    return outcome;
}

// A verdict that nobody waits for changes nothing but the list of those that may still come.
void Receipts::onVerification(const Value& verdict)
{
    forgetLost();
    const auto answer = read(verdict);
    if (!answer)
        return;
    if (answer->outcome)
        onRefusal(*answer->outcome);
    else if (!waiting || !answer->mayAnswer(waiting->productId))
        takeEarlier(*answer);
    else if (!waiting->rival)
        onFirstAcceptance(*answer);
    else
        onSecondAcceptance(*answer);
}

// Nothing is a refusal, of any receipt. A record counts for this player, and for its product when it names one.
std::optional<Receipts::Answer> Receipts::read(const Value& verdict) const
{
    if (verdict.isNothing())
        return Answer{PURCHASE_FAILED::NOT_GRANTED, std::nullopt};
    if (readInteger(verdict["playerId"]) != client.localPlayer->UserId)
        return std::nullopt;
    const Value product = verdict["productId"];
    if (product.isNothing())
        return Answer{std::nullopt, std::nullopt};
    const auto productId = readInteger(product);
    return productId ? std::optional(Answer{std::nullopt, productId}) : std::nullopt;
}

// A refusal may be of any receipt that may still be answered, and the same one may come again, so it takes none of
// them off. It is the waiting receipt's only when there is no other.
void Receipts::onRefusal(PURCHASE_FAILED failure)
{
    if (waiting && !waiting->rival && unanswered.empty())
        settle(failure);
}

void Receipts::onFirstAcceptance(const Answer& answer)
{
    if (const auto rival = takeEarlier(answer))
        waiting->rival = rival;
    else
        settle(std::nullopt);
}

// Between them the two acceptances answer the waiting receipt and its rival, unless this one may be a third's.
void Receipts::onSecondAcceptance(const Answer& answer)
{
    if (!mayAnswerEarlier(answer))
        return settle(std::nullopt);
    // One of the three is left unanswered, and it may be the waiting receipt, whose wait ends now.
    const Unanswered leftOver{either(waiting->rival->productId, waiting->productId),
                              client.tasks.now() + UNANSWERED_KEPT_FOR};
    widenEarlier(answer, leftOver);
    settle(PURCHASE_FAILED::NOT_CONFIRMED);
}

// The waiting prompt goes on inside `resolve` and ends its wait, so the answer it waits for is held here.
void Receipts::settle(Outcome outcome)
{
    const auto verdict = waiting->verdict;
    waiting->isAnswered = true;
    verdict.resolve(outcome);
}

// Each receipt is kept for a while from the end of its own wait. Those lost are let go here too, so that a game
// server that never answers does not make the list grow with every purchase.
void Receipts::keepUnanswered(std::optional<std::int64_t> productId)
{
    forgetLost();
    unanswered.push_back({productId, client.tasks.now() + UNANSWERED_KEPT_FOR});
}

void Receipts::forgetLost()
{
    std::erase_if(unanswered,
                  [now = client.tasks.now()](const Unanswered& receipt) { return receipt.forgetAt <= now; });
}

// Takes off the first receipt that the verdict may answer. It may be another's of those, so each of them comes to
// stand for the one taken off too.
std::optional<Receipts::Unanswered> Receipts::takeEarlier(const Answer& answer)
{
    const auto earlier = std::ranges::find_if(
        unanswered, [&](const Unanswered& receipt) { return answer.mayAnswer(receipt.productId); });
    if (earlier == unanswered.end())
        return std::nullopt;
    const Unanswered taken = *earlier;
    unanswered.erase(earlier);
    widenEarlier(answer, taken);
    return taken;
}

bool Receipts::mayAnswerEarlier(const Answer& answer) const
{
    return std::ranges::any_of(unanswered,
                               [&](const Unanswered& receipt) { return answer.mayAnswer(receipt.productId); });
}

// Each receipt that the verdict may answer comes to stand for the other too, and is kept as long as either would be.
void Receipts::widenEarlier(const Answer& answer, const Unanswered& other)
{
    for (Unanswered& receipt : unanswered) {
        if (answer.mayAnswer(receipt.productId)) {
            receipt.productId = either(receipt.productId, other.productId);
            receipt.forgetAt = std::max(receipt.forgetAt, other.forgetAt);
        }
    }
}

} // namespace quelmar::purchase
