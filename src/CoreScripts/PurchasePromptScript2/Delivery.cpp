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

// Nobody listens outside this call, so a verification that was not asked for changes nothing.
std::optional<PURCHASE_FAILED> redeemReceipt(Client& client, const std::string& receipt, std::int64_t productId)
{
    auto& marketplace = client.services.get<Marketplace>();
    const std::int64_t userId = client.localPlayer->UserId;
    const Pending<std::optional<PURCHASE_FAILED>> verdict;
    Connections listening;
    listening += marketplace.ServerPurchaseVerification.connect([verdict, userId, productId](const Value& answer) {
        if (answer.isNothing())
            verdict.resolve(PURCHASE_FAILED::DEFAULT_ERROR);
        else if (readInteger(answer["playerId"]) == userId && readInteger(answer["productId"]) == productId)
            verdict.resolve(std::nullopt);
    });
    client.tasks.delay(VERIFICATION_TIME_LIMIT, [verdict] { verdict.resolve(PURCHASE_FAILED::NOT_CONFIRMED); });
    marketplace.reportReceipt(receipt, userId, productId);
    return verdict.await();
}

} // namespace quelmar::purchase
