#include "CoreScripts/PurchasePromptScript2/Delivery.h"

#include "platform/services/AssetLoader.h"

namespace quelmar::purchase {
namespace {

constexpr int GEAR_TYPE_ID = 19;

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
bool redeemReceipt(Client& client, const std::string& receipt, std::int64_t productId)
{
    auto& marketplace = client.services.get<Marketplace>();
    const std::int64_t userId = client.localPlayer->UserId;
    const Pending<bool> accepted;
    Connections listening;
    listening += marketplace.ServerPurchaseVerification.connect([accepted, userId](const Value& answer) {
        if (answer.isNothing())
            accepted.resolve(false);
        else if (readInteger(answer["playerId"]) == userId)
            accepted.resolve(true);
    });
    marketplace.reportReceipt(receipt, userId, productId);
    return accepted.await();
}

} // namespace quelmar::purchase
