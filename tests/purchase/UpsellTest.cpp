/*
 * Tests what happens when a buyer lacks the Dravs or the membership for an item and is led on a
 * detour to get them. The tests set up a listing, a balance and the behaviour of the local store,
 * console or browser, then open the prompt and click through. Time has to pass after that, because
 * the purchase resumes once the detour is over and the buyer's state has been checked again. The
 * last tests provoke the prompt with changed offers, stray signals and overlapping prompts.
 */
#include "purchase/Shopper.h"

#include "local/LocalConsolePlatform.h"
#include "platform/services/Editor.h"

namespace quelmar::test {
namespace {

constexpr auto NOT_ENOUGH = "failed because your account does not have enough DRAVS.";
constexpr Seconds DETOUR_AND_PURCHASE = 4;

// Starts with 5 Dravs, so the hat at 100 is 95 short. The balance is set after Shopper has been
// built but before a prompt is opened.
struct PoorShopper : Shopper {
    explicit PoorShopper(DeviceKind device = DeviceKind::Desktop) : Shopper(device) { account.dravs = 5; }

    host::LocalDeviceStore& store() { return local.backends.get<host::LocalDeviceStore>(); }
    host::LocalConsolePlatform& console() { return local.backends.get<host::LocalConsolePlatform>(); }
};

TEST(Upsell, AStoreSellsTheSmallestPackageThatIsEnoughAndTheItemFollows)
{
    // The shortfall is 95 in each case, and amount is the package offered. With 160 Dravs, 5 + 160
    // - 100 leaves 65, which equals amount - 95, the figure the prompt promises and the account
    // must show.
    const struct {
        DeviceKind device;
        Membership membership;
        const char *call, *product;
        int amount;
    } cases[]{
        {DeviceKind::Phone, Membership::None, "DeviceStorePurchase", "example.quelmar.app.dravs160", 160},
        {DeviceKind::Phone, Membership::Zorvane, "DeviceStorePurchase", "example.quelmar.app.dravs180zv", 180},
        {DeviceKind::Tablet, Membership::None, "DeviceStorePurchase", "example.quelmar.ios.160DravsNonZV", 160},
        {DeviceKind::Tablet, Membership::KaimZorvane, "DeviceStorePurchase", "example.quelmar.ios.180DravsZV", 180},
        {DeviceKind::Tv, Membership::None, "ConsoleStorePurchase", "dravs-400", 400},
    };
    for (const auto& [device, membership, call, product, amount] : cases) {
        SCOPED_TRACE(product);
        PoorShopper ann(device);
        ann.player->Membership = membership;
        ann.prompt();
        EXPECT_EQ(ann.description(), "You need 95 more DRAVS to buy the Top Hat Hat. Would you like to buy " +
                                         std::to_string(amount) + " DRAVS?");
        EXPECT_EQ(ann.balanceLine(),
                  "The remaining " + std::to_string(amount - 95) + " DRAVS will be credited to your balance.");
        ann.clickAndWait("BuyDravsButton", DETOUR_AND_PURCHASE);
        EXPECT_THAT(ann.calls(call), ElementsAre(List{product}));
        EXPECT_EQ(ann.description(), SUCCEEDED);
        EXPECT_EQ(ann.account.dravs, amount - 95);
    }
}

TEST(Upsell, AShortfallBeyondEveryPackageIsSentToTheSite)
{
    // A price of 2,005 less the 5 in the account needs exactly 2,000, which a package still
    // covers. At 2,006 the need is 2,001, and no package on the Phone reaches it.
    PoorShopper exact(DeviceKind::Phone);
    exact.list({{"PriceInDravs", 2005}});
    exact.prompt();
    EXPECT_THAT(exact.description(), HasSubstr("buy 2,000 DRAVS?"));

    for (const DeviceKind device : {DeviceKind::Phone, DeviceKind::Tv}) {
        PoorShopper ann(device);
        ann.list({{"PriceInDravs", 2006}});
        if (device == DeviceKind::Tv)
            ann.console().catalog.reset();
        ann.prompt();
        EXPECT_EQ(ann.description(), "This item cost more DRAVS than you can purchase. Please visit "
                                     "www.quelmar.example to purchase more DRAVS.");
        EXPECT_TRUE(ann.isOnScreen("OkButton"));
    }
}

TEST(Upsell, LeavingWithoutTheDravsFails)
{
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tv}) {
        PoorShopper ann(device);
        ann.browser.userBuys = false;
        if (device == DeviceKind::Phone)
            ann.store().userBuys = false;
        if (device == DeviceKind::Tv)
            ann.console().purchaseStatus.reset();
        ann.prompt();
        ann.clickAndWait("BuyDravsButton", 6);
        EXPECT_THAT(ann.description(), HasSubstr(NOT_ENOUGH));
        // One request belongs to the prompt itself. After the browser detour the Desktop asks five
        // more times before giving up, while a failed store or console purchase ends without
        // asking again.
        EXPECT_THAT(ann.requests("hasAsset"), SizeIs(device == DeviceKind::Desktop ? 1 + 5 : 1));
        ann.click("OkButton");
        EXPECT_THAT(ann.signals(), ElementsAre(false));
    }
}

TEST(Upsell, DravsThatAreSlowToArriveAreWaitedForButNotForEver)
{
    for (const bool arrive : {true, false}) {
        PoorShopper ann(DeviceKind::Phone);
        ann.prompt();
        // The fixed answer hides the Dravs the store adds, so the prompt keeps asking. Forgetting
        // it lets the true balance through; otherwise the wait ends after 41 rechecks.
        ann.web.answer("balance", R"({"dravs": 5})");
        ann.clickAndWait("BuyDravsButton", 20);
        EXPECT_TRUE(ann.isSpinning());
        if (arrive)
            ann.web.forget("balance");
        ann.wait(18);
        EXPECT_EQ(ann.description(), arrive ? SUCCEEDED : WENT_WRONG);
        EXPECT_EQ(ann.requests("hasAsset").size() == 1 + 41, !arrive);
    }
}

TEST(Upsell, ElsewhereTheSitesCurrencyPageOpensButNotInTheEditor)
{
    PoorShopper ann;
    ann.web.baseUrl = "https://M.Quelmar.example/";
    ann.prompt();
    EXPECT_EQ(ann.description(), "You need 95 more DRAVS to buy the Top Hat Hat. Would you like to buy more DRAVS?");
    ann.clickAndWait("BuyDravsButton", DETOUR_AND_PURCHASE);
    EXPECT_THAT(ann.calls("OpenBrowserWindow"), ElementsAre(List{"https://www.quelmar.example/Upgrades/Dravs.aspx"}));
    EXPECT_EQ(ann.description(), SUCCEEDED);

    // Declared before developer, so it is destroyed after the client it is provided to.
    Editor editor;
    PoorShopper developer;
    developer.client.services.provide<Editor>(editor);
    developer.prompt();
    developer.click("BuyDravsButton");
    EXPECT_THAT(developer.calls("OpenBrowserWindow"), IsEmpty());
    EXPECT_TRUE(developer.isOnScreen("CancelButton"));
}

TEST(Upsell, TheMembershipOfferStaysUntilTheTierIsReached)
{
    for (const bool isFree : {false, true}) {
        Shopper ann;
        // A free item gets an empty price rather than no price, since list() would otherwise fill
        // in 100.
        ann.list({{"MinimumMembershipLevel", 2}, {"IsPublicDomain", isFree}, {"PriceInDravs", isFree ? Value() : 100}});
        ann.prompt();
        // The item asks for level 2. One detour leaves the offer standing and nothing bought, and
        // the second completes the purchase.
        for (int upgrades = 0; upgrades < 2; ++upgrades) {
            EXPECT_EQ(ann.balanceLine(), "This item requires Velt Zorvane.\nClick 'Upgrade' to upgrade your Zorvane!");
            EXPECT_THAT(ann.purchases(), IsEmpty());
            ann.clickAndWait("BuyZVButton", DETOUR_AND_PURCHASE);
        }
        EXPECT_EQ(ann.description(), SUCCEEDED);
    }
}

TEST(Upsell, WhatChangedDuringTheDetourIsShownAndNotBought)
{
    const std::pair<Record, const char*> cases[]{
        {{{"PriceInDravs", 150}}, "BuyButton"},
        {{{"PriceInDravs", 0}, {"PriceInTickets", 100}}, "BuyButton"},
        {{{"MinimumMembershipLevel", 1}}, "BuyZVButton"},
    };
    for (const auto& [change, button] : cases) {
        PoorShopper ann;
        ann.prompt();
        ann.click("BuyDravsButton");
        ann.list(change);
        ann.wait(DETOUR_AND_PURCHASE);
        EXPECT_TRUE(ann.isOnScreen(button));
        // The first key decides the expected price: 150 in the first case, and 100 in the others,
        // as 100 tickets or the unchanged 100 Dravs.
        EXPECT_EQ(ann.text("CostText"), change.begin()->second == 150 ? "150" : "100");
        EXPECT_THAT(ann.purchases(), IsEmpty());
    }
}

TEST(Upsell, StrayStoreResultsAndBrowserWindowsBuyNothing)
{
    const std::string product = "example.quelmar.app.dravs160";
    PoorShopper ann(DeviceKind::Phone);
    // Keeps the store's own result away for the whole test, so that the results fired by hand are
    // the ones that count.
    ann.store().visitTime = 60;
    ann.prompt();
    // With enough Dravs in the account, a stray signal that was wrongly accepted would lead to a
    // purchase and be noticed.
    ann.account.dravs = 1000;
    ann.store().PurchaseFinished.fire(ann.player, product, true);
    ann.browser.WindowClosed.fire();
    ann.wait(1);

    ann.click("BuyDravsButton");
    ann.store().PurchaseFinished.fire(ann.game.join("Bob", 11), product, true);
    ann.store().PurchaseFinished.fire(ann.player, "another", true);
    ann.browser.WindowClosed.fire();
    ann.wait(1);
    EXPECT_THAT(ann.purchases(), IsEmpty());

    ann.store().PurchaseFinished.fire(ann.player, product, true);
    ann.store().PurchaseFinished.fire(ann.player, product, true);
    ann.store().PurchaseFinished.fire(ann.player, product, false);
    ann.wait(2);
    EXPECT_THAT(ann.purchases(), SizeIs(1));
    EXPECT_EQ(ann.description(), SUCCEEDED);
}

TEST(Upsell, ADetourNeverActsOnALaterPrompt)
{
    PoorShopper rechecking(DeviceKind::Phone);
    rechecking.prompt();
    // Leaves the recheck without an answer, so that the first prompt can be closed with OkButton.
    // The answer is restored afterwards, so a recheck still under way could succeed during the
    // second prompt.
    rechecking.web.answer("hasAsset", std::nullopt);
    rechecking.clickAndWait("BuyDravsButton", 2.5);
    rechecking.click("OkButton");
    rechecking.web.forget("hasAsset");

    // Here the prompt is cancelled during the browser detour, and the plain hat is listed again so
    // that the second prompt asks for no membership.
    Shopper browsing;
    browsing.list({{"MinimumMembershipLevel", 1}});
    browsing.prompt();
    browsing.click("BuyZVButton");
    browsing.click("CancelButton");
    browsing.list();

    for (Shopper* ann : std::array<Shopper*, 2>{&rechecking, &browsing}) {
        ann->wait(0.35);
        ann->prompt();
        ann->wait(DETOUR_AND_PURCHASE);
        EXPECT_TRUE(ann->isOnScreen("BuyButton"));
        EXPECT_THAT(ann->purchases(), IsEmpty());
    }
}

} // namespace
} // namespace quelmar::test
