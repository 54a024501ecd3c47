// Ann with 1,000 Dravs and 250 Zel, the purchase prompt alone, and a hat for sale at 100 Dravs.
#pragma once

#include "local/LocalMarketplace.h"
#include "local/LocalShops.h"
#include "support/Play.h"

namespace quelmar::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr std::int64_t ITEM = 500;
inline constexpr auto SUCCEEDED = "Your purchase of Top Hat succeeded!";
inline constexpr auto WENT_WRONG = "Your purchase of Top Hat failed because something went wrong. Your account has not "
                                   "been charged. Please try again later.";
inline constexpr auto REFUSED = "Your purchase of Top Hat failed because something went wrong. Please try again later.";

class Shopper : public Play {
public:
    // startsInterface is off, so the body starts the prompt script itself. The references declared
    // at the end of the class are bound by then, since members are initialised before the
    // constructor body runs, and list() needs economy.
    explicit Shopper(DeviceKind device = DeviceKind::Desktop, std::optional<Vec2> size = {})
        : Play({.device = device, .size = size, .startsInterface = false})
    {
        client.startScript("CoreScripts/PurchasePromptScript2", client.root);
        step(2);
        list();
    }

    // The hat, with these keys changed.
    void list(Record changes = {})
    {
        // insert keeps a key that is already there, so the caller's values win over these
        // defaults. Passing a PriceInDravs of 150 gives a hat at 150 with the rest as below, and a
        // key passed with an empty Value also keeps its default out.
        changes.insert({
            {"Name", "Top Hat"},
            {"AssetTypeId", 8},
            {"ProductId", 900},
            {"PriceInDravs", 100},
            {"IsForSale", true},
            {"IsPublicDomain", false},
            {"MinimumMembershipLevel", 0},
            {"Creator", Record{{"Id", 42}}},
        });
        // Replaces the whole listing, so changes from an earlier call do not carry over.
        economy.items[ITEM] = changes;
    }

    void prompt(ItemKind kind = ItemKind::Asset, Currency currency = Currency::Default, bool equip = false)
    {
        marketplace.PurchaseRequested.fire({player, kind, ITEM, equip, currency});
        wait(0.8);
    }

    void clickAndWait(const char* button, Seconds duration = 1.5)
    {
        click(button);
        wait(duration);
    }

    std::string description() const { return text("ItemDescriptionText"); }
    // Empty when the line is not on screen, so a test can compare it without checking first.
    std::string balanceLine() const { return isOnScreen("PostBalanceText") ? text("PostBalanceText") : ""; }
    bool isSpinning() const { return isOnScreen("PurchaseFrame"); }
    std::vector<host::WebCall> purchases() const { return requests("marketplace/"); }

    // What the game has been told so far: for each prompt that has ended, whether the item was bought.
    std::vector<bool> signals() const
    {
        // Results are grouped by signal name, not ordered by time across the two signals. The
        // outcome is the third argument of each call.
        std::vector<bool> bought;
        for (const char* name : {"PromptPurchaseFinished", "PromptProductPurchaseFinished"}) {
            for (const List& call : calls(name))
                bought.push_back(call[2].isTrue());
        }
        return bought;
    }

    host::LocalEconomy& economy = game.backends.get<host::LocalEconomy>();
    host::LocalEconomy::Account& account = economy.accounts[10];
    host::LocalMarketplace& marketplace = local.backends.get<host::LocalMarketplace>();
    host::LocalBrowser& browser = local.backends.get<host::LocalBrowser>();
};

} // namespace quelmar::test
