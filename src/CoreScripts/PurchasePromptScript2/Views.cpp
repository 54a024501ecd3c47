/*
 * Turns the outcome of a purchase check into a View: the sentence to show, the buttons under it
 * and, where it applies, a balance line and a price. The builders keep no state and decide nothing
 * about the purchase; the caller has already chosen the case by calling one of them. Names of item
 * types and memberships come from two tables read through nameIn, and the wording of failures is
 * gathered in failureMessage. The failure texts also tell the user whether money was taken, so a
 * new one must be true on that point.
 */
#include "CoreScripts/PurchasePromptScript2/Views.h"

#include "CoreScripts/PurchasePromptScript2/Amounts.h"
#include "platform/text/Utf8.h"

namespace quelmar::purchase {
namespace {

using enum PURCHASE_FAILED;

// Counted in bytes, so a name in a script with multi-byte letters is cut to fewer than twenty
// letters.
constexpr std::size_t MAX_NAME_BYTES = 20;

// The ids have gaps, such as 14 and 15, so the table holds pairs to search and cannot be indexed
// by id.
constexpr std::pair<int, std::string_view> ASSET_TO_STRING[]{
    {0, "Product"},    {1, "Image"},     {2, "T-Shirt"},    {3, "Audio"},    {4, "Mesh"},
    {5, "Script"},     {6, "HTML"},      {7, "Text"},       {8, "Hat"},      {9, "Place"},
    {10, "Model"},     {11, "Shirt"},    {12, "Pants"},     {13, "Decal"},   {16, "Avatar"},
    {17, "Head"},      {18, "Face"},     {19, "Gear"},      {21, "Badge"},   {22, "Group Emblem"},
    {24, "Animation"}, {25, "Arms"},     {26, "Legs"},      {27, "Torso"},   {28, "Right Arm"},
    {29, "Left Arm"},  {30, "Left Leg"}, {31, "Right Leg"}, {32, "Package"}, {33, "YouTube Video"},
    {34, "Game Pass"}, {38, "Plugin"},
};

constexpr std::pair<int, std::string_view> ZV_LVL_TO_STRING[]{{1, "Zorvane"}, {2, "Velt Zorvane"}, {3, "Kaim Zorvane"}};

// Searches from the front and takes the first match. The fallback is the caller's, because an
// unknown id must still read well in that caller's sentence.
std::string nameIn(const auto& table, const auto& wanted, std::string_view otherwise)
{
    for (const auto& [id, name] : table) {
        if (id == wanted)
            return std::string(name);
    }
    return std::string(otherwise);
}

std::string shortName(const ProductInfo& info)
{
    return std::string(utf8::prefix(info.name, MAX_NAME_BYTES));
}

// An empty itemName drops the " of ..." part, which happens when the product info never arrived.
// With the name Sword, DID_NOT_BUY_DRAVS reads "Your purchase of Sword failed because your account
// does not have enough DRAVS. Your account has not been charged. Please try again later."
std::string failureMessage(PURCHASE_FAILED failure, const std::string& itemName, const std::string& siteName)
{
    // Begins with a space because it is appended to a finished sentence.
    const std::string notCharged = " Your account has not been charged.";
    const std::string tryLater = notCharged + " Please try again later.";
    const std::string ofItem = itemName.empty() ? "" : " of " + itemName;
    const auto failedBecause = [&](const std::string& reason) {
        return "Your purchase" + ofItem + " failed because " + reason + ".";
    };
    // Promises that nothing was charged, so it fits only failures that come before the payment.
    // Where money may have moved, the case must build on failedBecause or on its own text.
    const auto because = [&](const std::string& reason) { return failedBecause(reason) + tryLater; };

    switch (failure) {
    case IN_GAME_PURCHASE_DISABLED: return because("In-game purchases are temporarily disabled");
    case CANNOT_GET_BALANCE: return "Cannot retrieve your balance at this time." + tryLater;
    case CANNOT_GET_ITEM_PRICE: return "We couldn't retrieve the price of the item at this time." + tryLater;
    case NOT_FOR_SALE: return "This item is not currently for sale." + notCharged;
    case NOT_ENOUGH_ZEL:
        return "This item cost more tickets than you currently have. Try trading currency on " + siteName +
               " to get more tickets.";
    case UNDER_13: return "Your account is under 13. Purchase of this item is not allowed." + notCharged;
    case LIMITED:
        return "This limited item has no more copies. Try buying from another user on " + siteName + "." + notCharged;
    case DID_NOT_BUY_DRAVS: return because("your account does not have enough DRAVS");
    case PROMPT_PURCHASE_ON_GUEST:
        return "You need to create a QUELMAR account to buy items, visit " + siteName + " for more info.";
    case THIRD_PARTY_DISABLED: return "Third-party item sales have been disabled for this place." + notCharged;
    case NOT_CONFIRMED: // the account may well have been charged
        return "We couldn't confirm your purchase" + ofItem +
               " at this time. Please check your balance before you try again.";
    case NOT_GRANTED: // the account has been charged
        return failedBecause("something went wrong") + " Please try again later.";
    // Leaves the switch for the general message below, which also serves a value that has no case
    // here.
    case DEFAULT_ERROR: break;
    }
    return because("something went wrong");
}

// For these failures the dialog keeps the item's preview; the others get the error icon.
bool isAboutTheItem(PURCHASE_FAILED failure)
{
    return failure == NOT_FOR_SALE || failure == NOT_ENOUGH_ZEL || failure == LIMITED ||
           failure == THIRD_PARTY_DISABLED;
}

} // namespace

// A free item leaves price unset and reads neither price nor funds. Otherwise the balance line
// shows what would remain: funds of 120 and a price of 50 give 70. The caller must have checked
// that the funds suffice, or the line shows a negative amount.
View offerView(const ProductInfo& info, Price price, double funds)
{
    const std::string type = nameIn(ASSET_TO_STRING, info.assetTypeId, "Unknown");
    if (info.isFree) {
        return {
            .description = "Would you like to take the " + type + " " + shortName(info) + " for FREE?",
            .buttons = {Button::Free, Button::Cancel},
            .balanceLine = "Your account balance will not be affected by this transaction.",
        };
    }
    return {
        .description = "Want to buy the " + type + "\n" + shortName(info) + " for",
        .buttons = {Button::Buy, Button::Cancel},
        .balanceLine =
            "Your balance after this transaction will be " + formatMoney(funds - price.amount, price.currency) + ".",
        .price = price,
    };
}

View membershipView(const ProductInfo& info, Price price)
{
    // The zero funds are a placeholder: the balance line computed from them is replaced below,
    // together with the buttons. Description and price stay as offerView made them.
    View view = offerView(info, price, 0);
    view.buttons = {Button::BuyZV, Button::Cancel};
    view.balanceLine = "This item requires " + nameIn(ZV_LVL_TO_STRING, info.minimumMembership, "a higher membership") +
                       ".\nClick 'Upgrade' to upgrade your Zorvane!";
    return view;
}

View alreadyOwnedView()
{
    return {"You already own this item. Your account has not been charged.", {Button::Ok}};
}

View failureView(PURCHASE_FAILED failure, const std::optional<ProductInfo>& info, const std::string& siteName)
{
    return {
        .description = failureMessage(failure, info ? shortName(*info) : "", siteName),
        .buttons = {Button::Ok},
        .balanceLine = "",
        .showsErrorIcon = !isAboutTheItem(failure),
    };
}

// Without a package the text asks for "more" DRAVS and no balance line is set, since the amount
// the user will pick is unknown.
View upsellView(const ProductInfo& info, double shortfall, const std::optional<DravsPackage>& package)
{
    View view{
        "You need " + formatNumber(shortfall) + " more DRAVS to buy the " + info.name + " " +
            nameIn(ASSET_TO_STRING, info.assetTypeId, "") + ". Would you like to buy " +
            (package ? formatNumber(package->amount) : "more") + " DRAVS?",
        {Button::BuyDravs, Button::Cancel},
    };
    // The package has to cover the shortfall, or the remainder turns negative. A shortfall of 30
    // and a package of 80 leave 50.
    if (package)
        view.balanceLine =
            "The remaining " + formatNumber(package->amount - shortfall) + " DRAVS will be credited to your balance.";
    return view;
}

View noPackageView(const std::string& siteName)
{
    return {"This item cost more DRAVS than you can purchase. Please visit " + siteName + " to purchase more DRAVS.",
            {Button::Ok}};
}

View successView(const ProductInfo& info, Currency currency, std::optional<double> fundsLeft)
{
    View view{"Your purchase of " + shortName(info) + " succeeded!", {Button::OkPurchased}};
    // An empty fundsLeft means that the new balance is not known, and the line is left out. A
    // balance of zero is a known one and is shown.
    if (fundsLeft && !info.isFree)
        view.balanceLine = "Your balance is now " + formatMoney(*fundsLeft, currency) + ".";
    return view;
}

} // namespace quelmar::purchase
