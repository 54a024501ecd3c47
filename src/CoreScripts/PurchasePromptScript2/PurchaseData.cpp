/*
 * Turns loosely typed records into numbers, flags and a price. The two readers accept a number or
 * its text form and give nothing for the rest. ProductInfo::from builds on them, and choosePrice
 * then works on the typed result alone.
 */
#include "CoreScripts/PurchasePromptScript2/PurchaseData.h"

#include "platform/runtime/Json.h"

namespace quelmar::purchase {
namespace {

constexpr int OVER_13_RATING = 1;

Value unquoted(const Value& value)
{
    // Text is decoded as JSON: "12" gives 12, while "null" and text that does not parse give
    // nothing.
    const auto text = value.text();
    return text ? tryDecodeJson(*text).value_or(Value()) : value;
}

bool isSoldOut(const Value& record)
{
    const bool isLimited = record["IsLimited"].isTrue() || record["IsLimitedUnique"].isTrue();
    const Value remaining = record["Remaining"];
    // Only limited items can sell out, and for them a missing count means that none are left.
    return isLimited && (remaining.isNothing() || remaining.number() == 0 || remaining == "" || remaining == "null");
}

} // namespace

std::optional<double> readNumber(const Value& value)
{
    const auto number = unquoted(value).number();
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> readInteger(const Value& value)
{
    return unquoted(value).integer();
}

ProductInfo ProductInfo::from(const Value& record)
{
    // isNotForSale takes an explicit false in both of its fields, so an absent one does not bar
    // the sale.
    return {
        .name = record["Name"].isNothing() ? "" : record["Name"].toText(),
        .assetTypeId = readInteger(record["AssetTypeId"]),
        .productId = readInteger(record["ProductId"]),
        .iconAssetId = readInteger(record["IconImageAssetId"]),
        .creatorId = readInteger(record["Creator"]["Id"]),
        .priceInDravs = readNumber(record["PriceInDravs"]),
        .priceInZel = readNumber(record["PriceInTickets"]),
        .minimumMembership = readNumber(record["MinimumMembershipLevel"]).value_or(0),
        .isFree = record["IsPublicDomain"] == true,
        .isNotForSale = record["IsForSale"] == false && record["IsPublicDomain"] == false,
        .isSoldOut = purchase::isSoldOut(record),
        .isForOver13 = readInteger(record["ContentRatingTypeId"]) == OVER_13_RATING,
    };
}

std::optional<Price> choosePrice(const ProductInfo& info, Currency wish)
{
    // Zero counts as no price here: with Dravs wished for, 0 Dravs and 30 Zel give 30 Zel. If the
    // Zel price is missing too, the result is nothing, unless the item is free.
    const bool inZel = wish == Currency::Zel ? info.priceInZel.value_or(0) != 0 : info.priceInDravs.value_or(0) == 0;
    const auto amount = info.isFree ? 0 : inZel ? info.priceInZel : info.priceInDravs;
    if (!amount)
        return std::nullopt;
    return Price{inZel ? Currency::Zel : Currency::Dravs, *amount};
}

} // namespace quelmar::purchase
