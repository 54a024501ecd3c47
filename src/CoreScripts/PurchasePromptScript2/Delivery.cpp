#include "CoreScripts/PurchasePromptScript2/Delivery.h"

#include "platform/services/AssetLoader.h"

namespace quelmar::purchase {
namespace {

constexpr int GEAR_TYPE_ID = 19;

// A game server that has not answered by then may never answer, and the prompt is not to wait for ever.
constexpr Seconds VERIFICATION_TIME_LIMIT = 30;

Ref<Tool> getToolAsset(Client& client, std::int64_t assetId)
{
    const auto container = client.services.get<AssetLoader>().load(assetId).tryAwait().value_or(nullptr);
    if (const auto tool = as<Tool>(container))
        return tool;
    return container ? container->findChildOfClass<Tool>() : nullptr;
}

} // namespace

void handOverGear(Client& client, const PurchaseRequest& request, const ProductInfo& info)
{
    if (!request.equipOnPurchase || info.assetTypeId != GEAR_TYPE_ID)
        return;
    if (const auto tool = getToolAsset(client, request.id))
        tool->Parent = client.localPlayer->tools();
}

Receipts::Receipts(Client& client) : client(client), marketplace(client.services.get<Marketplace>())
{
    marketplace.ServerPurchaseVerification.connect(this, &Receipts::onVerification);
}

std::optional<PURCHASE_FAILED> Receipts::redeem(const std::string& receipt, std::int64_t productId)
{
    const Pending<std::optional<PURCHASE_FAILED>> verdict;
    waiting = Wait{productId, verdict};
    client.tasks.delay(VERIFICATION_TIME_LIMIT, [verdict] { verdict.resolve(PURCHASE_FAILED::NOT_CONFIRMED); });
    marketplace.reportReceipt(receipt, client.localPlayer->UserId, productId);
    const auto answer = verdict.await();
    waiting.reset();
    if (answer == PURCHASE_FAILED::NOT_CONFIRMED)
        unanswered.push_back(productId); // its verdict may come yet
    return answer;
}

// A verdict that nobody waits for changes nothing. The waiting prompt goes on inside `resolve` and ends its wait, so
// the answer it waits for is held here.
void Receipts::onVerification(const Value& answer)
{
    if (isForAnEarlierReceipt(answer) || !waiting)
        return;
    const auto verdict = waiting->verdict;
    if (answer.isNothing())
        verdict.resolve(PURCHASE_FAILED::DEFAULT_ERROR);
    else if (accepts(answer, waiting->productId))
        verdict.resolve(std::nullopt);
}

// A refusal may be the oldest unanswered receipt's, an acceptance that of the oldest of its product.
bool Receipts::isForAnEarlierReceipt(const Value& answer)
{
    const auto earlier = answer.isNothing()
                             ? unanswered.begin()
                             : std::ranges::find_if(unanswered, [&](std::int64_t id) { return accepts(answer, id); });
    if (earlier == unanswered.end())
        return false;
    unanswered.erase(earlier);
    return true;
}

bool Receipts::accepts(const Value& answer, std::int64_t productId) const
{
    return readInteger(answer["playerId"]) == client.localPlayer->UserId &&
           readInteger(answer["productId"]) == productId;
}

} // namespace quelmar::purchase
