/*
 * Runs the checks in a fixed order and stops at the first that settles the matter, so an item with
 * several obstacles is refused for the earliest one. canPurchase goes from the marketplace to the
 * item, its ownership and seller, then to balance and price, and ends with the buyer. What it
 * learns is written to the caller's data on the way, so a refusal can leave the information filled
 * in without a new price.
 */
#include "CoreScripts/PurchasePromptScript2/Checks.h"

#include "CoreScripts/PurchasePromptScript2/Amounts.h"
#include "CoreScripts/PurchasePromptScript2/Requests.h"

namespace quelmar::purchase {
namespace {

using enum PURCHASE_FAILED;

constexpr std::int64_t PLATFORM_CREATOR_ID = 1;

Verdict refused(PURCHASE_FAILED failure)
{
    return {Finding::Refused, failure};
}

// Whether this user can buy anything at all just now.
std::optional<Verdict> checkMarketplace(Client& client)
{
    if (client.localPlayer->UserId < 0)
        return refused(PROMPT_PURCHASE_ON_GUEST);
    if (client.flags.isOn("Order66"))
        return refused(IN_GAME_PURCHASE_DISABLED);
    if (client.flags.isOn("CheckMarketplaceAvailable")) {
        // The answer has three states: true passes, false means that purchases are off, and no
        // answer is a general error.
        const auto isAvailable = isMarketplaceAvailable(client);
        if (isAvailable != true)
            return refused(isAvailable.has_value() ? IN_GAME_PURCHASE_DISABLED : DEFAULT_ERROR);
    }
    return std::nullopt;
}

// A currency counts in whole units: anything else is a listing gone wrong, never to be charged.
bool isChargeable(Price price)
{
    // NaN fails the comparisons, infinity is over the maximum, and 2.5 differs from its
    // truncation, 2.
    return price.amount >= 0 && price.amount <= MAX_AMOUNT && std::trunc(price.amount) == price.amount;
}

bool isSellerRestricted(Client& client, const ProductInfo& info)
{
    // A creator that is not known equals neither of the two exempt ones, so the item counts as a
    // third party's.
    return client.flags.isOn("RestrictSales") && !client.services.get<Marketplace>().allowsThirdPartySales() &&
           info.creatorId != client.world->CreatorId.get() && info.creatorId != PLATFORM_CREATOR_ID;
}

// What a developer product is spared: ownership and the seller.
std::optional<Verdict> checkAsset(Client& client, std::int64_t assetId, const ProductInfo& info)
{
    const auto isOwned = doesPlayerOwnItem(client, assetId);
    if (!isOwned.has_value())
        return refused(DEFAULT_ERROR);
    if (*isOwned)
        return Verdict{Finding::AlreadyOwned};
    if (!info.isFree && isSellerRestricted(client, info))
        return refused(THIRD_PARTY_DISABLED);
    return std::nullopt;
}

// What the user can put right, a membership or more Dravs, is offered only when nothing else stands in the way.
Verdict checkBuyer(const Player& buyer, const ProductInfo& info, Price price, const Balance& balance)
{
    // A free item needs no funds, so a missing balance in its currency does not stop it. The test
    // below is for a missing number: a balance of 0 goes on.
    const auto funds = info.isFree ? 0 : balance.in(price.currency);
    if (!funds)
        return refused(CANNOT_GET_BALANCE);
    const bool isShort = *funds < price.amount;
    if (isShort && price.currency == Currency::Zel)
        return refused(NOT_ENOUGH_ZEL);
    if (info.isForOver13 && buyer.Under13)
        return refused(UNDER_13);
    if (info.isSoldOut)
        return refused(LIMITED);
    // Membership comes before money: a buyer short of both gets NeedsMembership. With enough
    // membership and 30 Dravs against a price of 100, the result is NeedsDravs with funds of 30.
    if (info.minimumMembership > static_cast<int>(buyer.Membership.get()))
        return {.finding = Finding::NeedsMembership, .funds = *funds};
    return {.finding = isShort ? Finding::NeedsDravs : Finding::MayBuy, .funds = *funds};
}

} // namespace

Verdict canPurchase(Client& client, PurchaseData& data)
{
    if (const auto verdict = checkMarketplace(client))
        return *verdict;

    data.info = getProductInfo(client, data.request);
    if (!data.info)
        return refused(IN_GAME_PURCHASE_DISABLED);
    if (data.info->isNotForSale)
        return refused(NOT_FOR_SALE);
    if (const auto verdict = data.isConsumable() ? std::nullopt : checkAsset(client, data.request.id, *data.info))
        return *verdict;

    const auto balance = getPlayerBalance(client);
    if (!balance)
        return refused(CANNOT_GET_BALANCE);
    // A price from an earlier run decides the currency, so checking again stays with it where the
    // item still has a price in it.
    const auto price = choosePrice(*data.info, data.price ? data.price->currency : data.request.currency);
    if (!price)
        return refused(CANNOT_GET_ITEM_PRICE);
    if (!isChargeable(*price))
        return refused(DEFAULT_ERROR);
    data.price = price;
    return checkBuyer(*client.localPlayer, *data.info, *price, *balance);
}

} // namespace quelmar::purchase
