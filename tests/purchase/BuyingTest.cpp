/*
 * Takes the purchase prompt from request through offer, click and answers to its closing, and
 * checks what it says, sends, charges and signals. An asset is settled by the web's answer. A
 * developer product also needs a receipt, which is reported to the game server, and the prompt
 * then waits for a verdict on it before it speaks of success. Verdicts do not name a receipt, so
 * much here turns on earlier receipts that are still open and on the time that has passed. Cases
 * use a Shopper of their own, and latencies and answers are set before the step that they are to
 * affect.
 */
#include "purchase/Shopper.h"

#include "local/LocalAssets.h"

namespace quelmar::test {
namespace {

// A second developer product beside the prompt's own.
void stockTorch(Shopper& shopper)
{
    // It has its own product id, 901, and costs 10 where the Hat costs 100, so both verdicts and
    // balances tell which of the two was bought.
    shopper.economy.items[ITEM + 1] = Record{{"Name", "Torch"}, {"ProductId", 901}, {"PriceInDravs", 10}};
}

// Buys what the prompt shows while the stand-in's own verdicts never come, so that a test sends its own.
void buyWithNoVerdict(Shopper& shopper, Seconds duration)
{
    // The latency counts when the receipt is handed over, so the duration must be long enough for
    // the purchase to get that far. Setting it back afterwards does not call up the verdict that
    // was put off.
    shopper.marketplace.latency = 1e6;
    shopper.clickAndWait("BuyButton", duration);
    shopper.marketplace.latency = 0.05;
}

TEST(Buying, AnAssetIsOfferedPaidForOnceAndThenOwned)
{
    Shopper ann;
    ann.account.dravs = 1100;
    ann.prompt();
    EXPECT_EQ(ann.description(), "Want to buy the Hat\nTop Hat for");
    EXPECT_EQ(ann.balanceLine(), "Your balance after this transaction will be D$1,000.");
    EXPECT_THAT(ann.purchases(), IsEmpty());

    ann.click("BuyButton");
    // Further clicks on either button while the purchase runs must neither send a second request
    // nor cancel the first.
    ann.click(ann.get("BuyButton"));
    ann.click(ann.get("CancelButton"));
    ann.wait(0.9);
    EXPECT_TRUE(ann.isSpinning());
    ann.wait(0.4);
    ASSERT_THAT(ann.purchases(), SizeIs(1));
    EXPECT_EQ(ann.purchases()[0].body,
              "productId=900&currencyTypeId=1&purchasePrice=100&locationType=Game&locationId=77");
    EXPECT_EQ(ann.description(), SUCCEEDED);
    EXPECT_EQ(ann.balanceLine(), "Your balance is now D$1,000.");
    // The result is on the screen, but the game is told only when the player closes the prompt.
    EXPECT_THAT(ann.signals(), IsEmpty());

    ann.click("OkPurchasedButton");
    EXPECT_THAT(ann.calls("PromptPurchaseFinished"), ElementsAre(List{10, ITEM, true}));
    ann.wait(0.4);
    ann.prompt();
    EXPECT_EQ(ann.description(), "You already own this item. Your account has not been charged.");
    ann.click("OkButton");
    EXPECT_THAT(ann.signals(), ElementsAre(true, false));
    // The account went from 1,100 to 1,000 once, and the second prompt took nothing.
    EXPECT_EQ(ann.account.dravs, 1000);
}

TEST(Buying, ThePriceIsInTheCurrencyWishedForWhereThereIsOne)
{
    const struct {
        Currency wish;
        Value dravs, zel;
        const char *icon, *left, *form;
    } cases[]{
        {Currency::Default, 1000, 15, "DravsIcon", "D$0.", "currencyTypeId=1&purchasePrice=1000&"},
        {Currency::Default, 0, "15", "ZelIcon", "235 Zel.", "currencyTypeId=2&purchasePrice=15&"},
        {Currency::Zel, 40, 15, "ZelIcon", "235 Zel.", "currencyTypeId=2&purchasePrice=15&"},
        {Currency::Zel, 40, 0, "DravsIcon", "D$960.", "currencyTypeId=1&purchasePrice=40&"},
        {Currency::Dravs, "1&x=y", 0, "ZelIcon", "250 Zel.", "currencyTypeId=2&purchasePrice=0&"},
    };
    for (const auto& [wish, dravs, zel, icon, left, form] : cases) {
        SCOPED_TRACE(form);
        Shopper ann;
        ann.list({{"PriceInDravs", dravs}, {"PriceInTickets", zel}});
        ann.prompt(ItemKind::Asset, wish);
        EXPECT_TRUE(ann.isOnScreen(icon));
        ann.clickAndWait("BuyButton");
        EXPECT_THAT(ann.purchases().at(0).body, HasSubstr(form));
        EXPECT_EQ(ann.balanceLine(), std::string("Your balance is now ") + left);
    }
}

TEST(Buying, AFreeItemCostsNothingWhoeverMadeIt)
{
    // A price that is still listed is not charged: the offer has promised that nothing is.
    const std::pair<ItemKind, Value> cases[]{
        {ItemKind::Asset, nullptr}, {ItemKind::Product, nullptr}, {ItemKind::Asset, 50}, {ItemKind::Product, 50}};
    for (const auto& [kind, price] : cases) {
        Shopper ann;
        // Neither the restriction on sales nor IsForSale being false may keep a free item from
        // being offered.
        ann.client.flags.set("RestrictSales");
        ann.list({{"IsForSale", false}, {"IsPublicDomain", true}, {"PriceInDravs", price}});
        ann.prompt(kind);
        EXPECT_EQ(ann.description(), "Would you like to take the Hat Top Hat for FREE?");
        EXPECT_EQ(ann.balanceLine(), "Your account balance will not be affected by this transaction.");
        EXPECT_FALSE(ann.isOnScreen("CostText"));
        ann.clickAndWait("FreeButton");
        // The shortened name fits both forms: an asset sends purchasePrice and a developer product
        // expectedUnitPrice.
        EXPECT_THAT(ann.purchases().at(0).body, HasSubstr("Price=0&"));
        EXPECT_EQ(ann.description(), SUCCEEDED);
        EXPECT_EQ(ann.balanceLine(), "");
        EXPECT_EQ(ann.account.dravs, 1000);
    }
}

TEST(Buying, GearReachesTheBackpackOnlyAsAnAssetThatTheGameWantsEquipped)
{
    const std::tuple<ItemKind, bool, bool> cases[]{
        {ItemKind::Asset, true, true}, {ItemKind::Asset, false, false}, {ItemKind::Product, true, false}};
    for (const auto& [kind, equip, arrives] : cases) {
        Shopper ann;
        ann.list({{"AssetTypeId", 19}});
        // The tool lies inside a model, beside a folder. The check looks for it directly under the
        // player's tools, so it has to be taken out of the model first.
        ann.game.backends.get<host::LocalAssets>().publish(ITEM, [] {
            return Create<Model>({Create<Folder>(), Create<Tool>({prop::Name = "Cane"})});
        });
        ann.prompt(kind, Currency::Default, equip);
        ann.clickAndWait("BuyButton");
        EXPECT_EQ(ann.description(), SUCCEEDED);
        EXPECT_EQ(ann.player->tools()->findChild("Cane") != nullptr, arrives);
    }
}

TEST(Buying, ADeveloperProductWhoseAnswerIsLostIsAskedForAgainAndChargedOnce)
{
    Shopper ann;
    ann.prompt(ItemKind::Product);
    // The first attempt gets an answer that is of no use. Its request is then handed to the web by
    // hand, as one that was carried out while its answer got lost, and the retry must find that
    // sale instead of making a new one.
    ann.web.answer("submitpurchase", "");
    ann.clickAndWait("BuyButton", 0.5);
    const host::WebCall first = ann.purchases().at(0);
    ann.web.forget("submitpurchase");
    ann.web.receive(first); // it had got through after all
    ann.wait(1);

    EXPECT_THAT(first.body, testing::StartsWith("productId=900&currencyTypeId=1&expectedUnitPrice=100&placeId=77&"));
    // Equal bodies mean that the retry carried the same request id, which lets the web see one
    // purchase in both.
    EXPECT_EQ(ann.purchases().back().body, first.body);
    EXPECT_THAT(ann.calls("AnalyticsEvent"),
                ElementsAre(List{"Developer Product", "Purchase", "success. Retries = 1", 1}));
    EXPECT_THAT(ann.calls("ReportReceipt"), ElementsAre(List{"receipt-1", 10, 900}));
    EXPECT_THAT(ann.requests("ownership"), IsEmpty());
    ann.clickAndWait("OkPurchasedButton", 0.4);
    EXPECT_THAT(ann.calls("PromptProductPurchaseFinished"), ElementsAre(List{10, ITEM, true}));
    EXPECT_EQ(ann.account.dravs, 900);

    // A new prompt is a new purchase with an id of its own, so this time the account is charged
    // again.
    ann.prompt(ItemKind::Product);
    ann.clickAndWait("BuyButton");
    EXPECT_EQ(ann.account.dravs, 800);
}

// Each attempt carries the same request id because one whose answer is lost may have taken the money. Only a refusal
// that the web sends says that it has not; an answer that never came, or a sale that brought no receipt, may not.
TEST(Buying, ADeveloperProductThatMayHaveBeenChargedIsNeverSaidToBeUncharged)
{
    const std::tuple<std::string, std::optional<std::string>, bool, const char*> cases[]{
        {"every answer lost, the first got through", "", true, "couldn't confirm"},
        {"an answer that is not JSON", "<html>", false, "couldn't confirm"},
        {"refused by the web", R"({"success": false})", false, WENT_WRONG},
    };
    for (const auto& [name, answer, getsThrough, outcome] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        ann.prompt(ItemKind::Product);
        ann.web.answer("submitpurchase", answer);
        ann.clickAndWait("BuyButton", 0.5);
        // The prepared answer is lifted only while the first request is carried out, then put back
        // so that the retries still fail. The account has paid, yet the prompt has seen no
        // receipt.
        if (getsThrough) {
            ann.web.forget("submitpurchase");
            ann.web.receive(ann.purchases().at(0));
            ann.web.answer("submitpurchase", answer);
        }
        ann.wait(5);
        EXPECT_THAT(ann.description(), HasSubstr(outcome));
        // An unreadable answer leaves the account at 1,000, but the prompt cannot know that and
        // has to say the same as when 100 are gone.
        EXPECT_EQ(ann.account.dravs, getsThrough ? 900 : 1000);
        EXPECT_THAT(ann.calls("ReportReceipt"), IsEmpty());
        ann.key(Key::PadB);
        EXPECT_THAT(ann.signals(), ElementsAre(false));
    }
}

// A web that never answers neither holds the prompt nor keeps later ones away. A purchase that is given up on may
// have got through, so a developer product is asked for again, and no account is said to be uncharged.
TEST(Buying, AWebThatNeverAnswersIsGivenUpOn)
{
    // One request is given up on within 31 seconds. A developer product is tried four times, and
    // each try may take that long, so its case waits for 124.
    const std::tuple<std::string, bool, ItemKind, Seconds, const char*> cases[]{
        {"the checks", true, ItemKind::Asset, 31, WENT_WRONG},
        {"an asset's purchase", false, ItemKind::Asset, 31, "couldn't confirm"},
        {"a product's purchase, every attempt", false, ItemKind::Product, 4 * 31, "couldn't confirm"},
    };
    for (const auto& [name, beforeTheOffer, kind, giveUp, outcome] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        ann.web.latency = 1e6;
        // For a purchase that hangs, the offer must first load at normal speed, and only then does
        // the web fall silent. For hanging checks it is silent from the start.
        if (!beforeTheOffer) {
            ann.web.latency = 0.05;
            ann.prompt(kind);
            ann.web.latency = 1e6;
            ann.click("BuyButton");
        } else {
            ann.prompt(kind);
        }
        ann.wait(giveUp);
        EXPECT_THAT(ann.description(), HasSubstr(outcome));
        ann.key(Key::PadB);
        ann.wait(0.4);
        EXPECT_THAT(ann.signals(), ElementsAre(false));

        // Once the web answers again, the same prompt has to work, which shows that the abandoned
        // request holds nothing back.
        ann.web.latency = 0.05;
        ann.prompt(kind);
        ann.clickAndWait("BuyButton");
        EXPECT_EQ(ann.description(), SUCCEEDED);
    }
}

TEST(Buying, OnlyADeveloperProductIsRetriedAndAtMostThreeTimes)
{
    // Four attempts are the first one and three retries. After 2.9 seconds the product is still
    // being tried while the asset has long failed, and 0.8 seconds later the product has ended
    // too.
    for (const auto& [kind, attempts] : {std::pair(ItemKind::Asset, 1), std::pair(ItemKind::Product, 4)}) {
        Shopper ann;
        ann.web.answer("marketplace/", std::nullopt);
        ann.prompt(kind);
        ann.clickAndWait("BuyButton", 2.9);
        EXPECT_EQ(ann.isSpinning(), kind == ItemKind::Product);
        ann.wait(0.8);
        EXPECT_THAT(ann.purchases(), SizeIs(attempts));
        // Any of the attempts may have got through, and charged, before it failed.
        EXPECT_THAT(ann.description(), HasSubstr(kind == ItemKind::Product ? "couldn't confirm" : WENT_WRONG));
        EXPECT_THAT(
            ann.logLines(),
            Contains("PurchasePromptScript: onAcceptPurchase() failed because\tHTTP 500 (Internal Server Error)"));
        // The third entry of the analytics call holds the outcome; an asset sends no such call.
        if (kind == ItemKind::Product)
            EXPECT_EQ(ann.calls("AnalyticsEvent").at(0)[2], "failure: HTTP 500 (Internal Server Error)");
        else
            EXPECT_THAT(ann.calls("AnalyticsEvent"), IsEmpty());
    }
}

TEST(Buying, ThePurchaseAnswerDecidesTheOutcome)
{
    // For an asset, a missing "success" counts as success, while a false, a text or a 0 does not.
    // An item that is already owned ends well too, and a known status gives a message of its own.
    // A developer product without a receipt cannot be granted, so even a plain true is not enough
    // there, while a receipt without "success" is.
    const std::tuple<ItemKind, const char*, const char*> cases[]{
        {ItemKind::Asset, "{}", SUCCEEDED},
        {ItemKind::Asset, R"({"success": false, "status": "AlreadyOwned"})", SUCCEEDED},
        {ItemKind::Asset, R"({"success": false, "status": "EconomyDisabled"})", "temporarily disabled"},
        {ItemKind::Asset, R"({"success": false})", WENT_WRONG},
        {ItemKind::Asset, R"({"success": "false"})", WENT_WRONG},
        {ItemKind::Asset, R"({"success": 0})", WENT_WRONG},
        {ItemKind::Asset, R"({"success": null, "status": "EconomyDisabled"})", "temporarily disabled"},
        {ItemKind::Asset, R"({"success": true})", SUCCEEDED},
        {ItemKind::Product, R"({"success": true})", "couldn't confirm"}, // sold, but not to be granted
        {ItemKind::Product, R"({"success": "false", "receipt": 7})", WENT_WRONG},
        {ItemKind::Product, R"({"receipt": 7})", SUCCEEDED},
    };
    for (const auto& [kind, answer, outcome] : cases) {
        Shopper ann;
        ann.web.answer("marketplace/", answer);
        ann.prompt(kind);
        ann.clickAndWait("BuyButton");
        EXPECT_THAT(ann.description(), HasSubstr(outcome)) << answer;
        // The comparison gives 0 or 1, which is the number of receipts that may have been
        // reported.
        EXPECT_EQ(ann.calls("ReportReceipt").size(), kind == ItemKind::Product && outcome == SUCCEEDED) << answer;
    }
}

TEST(Buying, NothingIsSentWithoutANumericProductId)
{
    Shopper ann;
    // The id would add a second price to the form. The offer still appears, and the purchase ends
    // without a request.
    ann.list({{"ProductId", "900&purchasePrice=1"}});
    ann.prompt();
    ann.clickAndWait("BuyButton");
    EXPECT_EQ(ann.description(), WENT_WRONG);
    EXPECT_THAT(ann.purchases(), IsEmpty());
}

TEST(Buying, AVerificationCountsOnlyForThisPlayersReportedReceipt)
{
    const std::pair<Value, const char*> cases[]{
        {Record{{"playerId", "10"}, {"productId", "900"}}, SUCCEEDED},
        {Record{{"playerId", 10}}, SUCCEEDED}, // a game server need not name the product
        {Value(), REFUSED},
    };
    for (const auto& [own, outcome] : cases) {
        SCOPED_TRACE(own.toText());
        Shopper ann;
        auto& verification = ann.marketplace.ServerPurchaseVerification;
        ann.prompt(ItemKind::Product);
        // No receipt is waiting yet, so neither this acceptance nor the refusal after it may count
        // for the purchase that follows.
        verification.fire(Record{{"playerId", 10}, {"productId", 900}});
        verification.fire({});
        ann.wait(0.2);

        ann.marketplace.latency = 60;
        ann.clickAndWait("BuyButton");
        // Another player, another product and a product id that is no number: each must leave the
        // prompt waiting.
        for (const Record& other :
             {Record{{"playerId", 11}, {"productId", 900}}, Record{{"playerId", 11}},
              Record{{"playerId", 10}, {"productId", 901}}, Record{{"playerId", 10}, {"productId", "hat"}}})
            verification.fire(other);
        ann.key(Key::PadA);
        ann.key(Key::PadB);
        ann.wait(0.2);
        EXPECT_TRUE(ann.isSpinning());

        verification.fire(own);
        // If the purchase has just been accepted, this refusal comes too late and must not turn
        // the result round.
        verification.fire({});
        ann.wait(0.2);
        EXPECT_EQ(ann.description(), outcome);
        ann.key(Key::PadB);
        EXPECT_THAT(ann.signals(), ElementsAre(outcome == SUCCEEDED));
        EXPECT_THAT(ann.purchases(), SizeIs(1));
    }
}

// The game server may be slow or gone. The money may have left the account, so nothing says that it has not.
TEST(Buying, AVerificationThatDoesNotComeEndsTheWaitAndCountsForNoLaterPrompt)
{
    Shopper ann;
    stockTorch(ann);
    ann.prompt(ItemKind::Product);
    // The prompt gives up after about 30 seconds, so this verdict comes 15 seconds too late, in
    // the middle of the next purchase.
    ann.marketplace.latency = 45;
    ann.clickAndWait("BuyButton");
    ann.wait(28);
    EXPECT_TRUE(ann.isSpinning());
    ann.wait(2);
    EXPECT_EQ(ann.description(),
              "We couldn't confirm your purchase of Top Hat at this time. Please check your balance before you try "
              "again.");
    EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr("ErrorIcon"));
    ann.key(Key::PadB);
    ann.wait(0.4);
    EXPECT_THAT(ann.signals(), ElementsAre(false));

    ann.marketplace.latency = 0.05;
    // The request is fired directly because prompt() offers the Hat; the wait gives the offer time
    // to appear.
    ann.marketplace.PurchaseRequested.fire({ann.player, ItemKind::Product, ITEM + 1});
    ann.wait(0.8);
    ann.marketplace.latency = 20;
    ann.clickAndWait("BuyButton");
    ann.wait(13); // the first receipt's verification has come meanwhile
    EXPECT_TRUE(ann.isSpinning());
    ann.wait(7);
    EXPECT_EQ(ann.description(), "Your purchase of Torch succeeded!");
    // Both were paid for, 100 for the Hat and 10 for the Torch, although only the second was
    // confirmed.
    EXPECT_EQ(ann.account.dravs, 890);
}

// A verdict names no receipt. One that may still answer a receipt whose wait ran out is that receipt's, and a later
// prompt believes only what can be its own.
TEST(Buying, ALateVerdictOnAnEarlierReceiptDecidesNoLaterPrompt)
{
    const Value refusal;
    const Value hatAccepted = Record{{"playerId", 10}, {"productId", 900}};
    const Value torchAccepted = Record{{"playerId", 10}, {"productId", 901}};
    // A refusal names no product, so it may be the Hat's and is passed over; the Torch's
    // acceptance names 901 and can only be its own. With the same product twice, the first
    // acceptance may answer the earlier receipt, and only a second one settles the purchase.
    const std::tuple<std::string, Value, std::int64_t, Value> cases[]{
        {"a refusal, then another product", refusal, ITEM + 1, torchAccepted},
        {"the same product again", hatAccepted, ITEM, hatAccepted},
    };
    for (const auto& [name, late, next, own] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        stockTorch(ann);
        const auto buy = [&] {
            ann.marketplace.latency = 120; // the stand-in's own verdicts come after the test
            ann.clickAndWait("BuyButton");
            ann.marketplace.latency = 0.05;
        };
        ann.prompt(ItemKind::Product);
        buy();
        ann.wait(30);
        ASSERT_THAT(ann.description(), HasSubstr("couldn't confirm"));
        ann.key(Key::PadB);
        ann.wait(0.4);

        ann.marketplace.PurchaseRequested.fire({ann.player, ItemKind::Product, next});
        ann.wait(0.8);
        buy();
        ann.marketplace.ServerPurchaseVerification.fire(late);
        ann.wait(0.2);
        EXPECT_TRUE(ann.isSpinning());
        ann.marketplace.ServerPurchaseVerification.fire(own);
        ann.wait(0.2);
        EXPECT_THAT(ann.description(), HasSubstr("succeeded!"));
    }
}

// Two receipts of one product wait for verdicts that do not say which receipt they answer, and either may come first.
// Only two acceptances tell the second purchase how it went: a refusal may be the first receipt's, again and again.
TEST(Buying, VerdictsThatCannotBeToldApartGiveNoResultThatMayBeFalse)
{
    const Value accepted = Record{{"playerId", 10}, {"productId", 900}};
    const Value refused;
    const std::tuple<std::string, std::vector<Value>, const char*> cases[]{
        {"accepted, then refused", {accepted, refused}, "couldn't confirm"},
        {"refused, then accepted", {refused, accepted}, "couldn't confirm"},
        {"only one comes", {accepted}, "couldn't confirm"},
        {"refused twice", {refused, refused}, "couldn't confirm"}, // a refused receipt is handed over again
        {"refused twice, then accepted", {refused, refused, accepted}, "couldn't confirm"},
        {"accepted twice, whatever is refused", {refused, accepted, refused, accepted}, SUCCEEDED},
    };
    for (const auto& [name, verdicts, outcome] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        const auto buy = [&](Seconds duration) {
            ann.prompt(ItemKind::Product);
            ann.marketplace.latency = 600; // the stand-in's own verdicts come after the test
            ann.clickAndWait("BuyButton", duration);
            ann.marketplace.latency = 0.05;
        };
        // This outlasts the wait of the first purchase and leaves its receipt open. The second
        // call is short, so that its prompt is still waiting when the verdicts arrive.
        buy(33);
        ASSERT_THAT(ann.description(), HasSubstr("couldn't confirm"));
        ann.key(Key::PadB);
        ann.wait(0.4);
        buy(1.5);
        ASSERT_TRUE(ann.isSpinning());
        for (const Value& verdict : verdicts)
            ann.marketplace.ServerPurchaseVerification.fire(verdict);
        // Long enough for the second wait to run out, so cases that the verdicts did not settle
        // end with the message that nothing could be confirmed.
        ann.wait(30);
        EXPECT_THAT(ann.description(), HasSubstr(outcome));
        ann.key(Key::PadB);
        // The first purchase was never confirmed and signals false in each case; the second
        // signals true only after two acceptances.
        EXPECT_THAT(ann.signals(), ElementsAre(false, std::string_view(outcome) == SUCCEEDED));
    }
}

// The refusal comes after the web has taken the money, so nothing says that it has not. The platform hands a refused
// receipt to the game server again: while its verdict may come once more, a later prompt believes only what can be
// its own.
TEST(Buying, ARefusedReceiptSaysNothingOfAnUnchargedAccount)
{
    const Value refused;
    const Value hatAccepted = Record{{"playerId", 10}, {"productId", 900}};
    const Value torchAccepted = Record{{"playerId", 10}, {"productId", 901}};
    // The refused Hat still counts as open. The new refusal may therefore be the Hat's again, and
    // a single acceptance for the same product may be the Hat's on a second try. An acceptance for
    // the Torch has no such rival.
    const std::tuple<std::string, std::int64_t, std::vector<Value>, const char*> cases[]{
        {"another product", ITEM + 1, {refused, torchAccepted}, "Your purchase of Torch succeeded!"},
        {"the same product", ITEM, {refused, hatAccepted}, "couldn't confirm"},
        {"the same product, accepted twice", ITEM, {refused, hatAccepted, hatAccepted}, SUCCEEDED},
    };
    for (const auto& [name, next, verdicts, outcome] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        stockTorch(ann);
        const auto buy = [&](Seconds duration) { buyWithNoVerdict(ann, duration); };
        ann.prompt(ItemKind::Product);
        buy(1.5);
        ann.marketplace.ServerPurchaseVerification.fire(refused);
        ann.wait(0.2);
        EXPECT_EQ(ann.description(), REFUSED);
        EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr("ErrorIcon"));
        // The money is gone although the game server refused, which is why the message must not
        // speak of an uncharged account.
        EXPECT_EQ(ann.account.dravs, 900);
        ann.key(Key::PadB);
        ann.wait(0.4);

        ann.marketplace.PurchaseRequested.fire({ann.player, ItemKind::Product, next});
        ann.wait(0.8);
        buy(1.5);
        for (const Value& verdict : verdicts) {
            ann.marketplace.ServerPurchaseVerification.fire(verdict);
            ann.wait(0.2);
            // Checked after each verdict, since a wrong refusal might otherwise show only for a
            // moment.
            EXPECT_THAT(ann.description(), testing::Not(HasSubstr("failed")));
        }
        ann.wait(30);
        EXPECT_THAT(ann.description(), HasSubstr(outcome));
    }
}

// A receipt that stands in for earlier ones after verdicts that may be theirs is kept five minutes from its own wait,
// not from theirs. Only then may a refusal be believed alone.
TEST(Buying, EachReceiptIsKeptFiveMinutesFromItsOwnWait)
{
    const Value refused;
    const Value hatAccepted = Record{{"playerId", 10}, {"productId", 900}};
    const Value torchAccepted = Record{{"playerId", 10}, {"productId", 901}};
    const auto TORCH_BOUGHT = "Your purchase of Torch succeeded!";
    // In the first case the lost receipt is over five minutes old when the Torch is bought, but
    // the second Hat's is about a minute old, so a refusal may still be its. After a gap of five
    // minutes both are forgotten and the refusal is the Torch's own. In the third, two acceptances
    // among three receipts leave one open, and it must be kept as long as the newest.
    const std::tuple<std::string, int, int, Seconds, const char*> cases[]{
        {"one lost, one acceptance", 1, 1, 60, TORCH_BOUGHT},
        {"one lost, one acceptance, all forgotten", 1, 1, 5 * 60, "Torch failed"},
        {"two lost, two acceptances", 2, 2, 60, TORCH_BOUGHT},
    };
    for (const auto& [name, lost, acceptances, gap, outcome] : cases) {
        SCOPED_TRACE(name);
        Shopper ann;
        stockTorch(ann);
        const auto buy = [&](Seconds duration) { buyWithNoVerdict(ann, duration); };
        for (int receipt = 0; receipt < lost; ++receipt) {
            ann.prompt(ItemKind::Product);
            buy(33);
            ann.key(Key::PadB);
            ann.wait(0.4);
        }
        // Uses up most of the first receipts' five minutes, so that they run out during the
        // shorter gap while the next receipt's time does not.
        ann.wait(4 * 60);

        ann.prompt(ItemKind::Product);
        buy(1.5);
        for (int verdict = 0; verdict < acceptances; ++verdict)
            ann.marketplace.ServerPurchaseVerification.fire(hatAccepted); // any of them may be this receipt's
        ann.wait(30);
        ASSERT_THAT(ann.description(), HasSubstr("couldn't confirm"));
        ann.key(Key::PadB);
        ann.wait(gap);

        ann.marketplace.PurchaseRequested.fire({ann.player, ItemKind::Product, ITEM + 1});
        ann.wait(0.8);
        buy(1.5);
        ann.marketplace.ServerPurchaseVerification.fire(refused);
        ann.wait(0.2);
        // Where the refusal was already believed, this acceptance finds a prompt that has its
        // result and must not change it.
        ann.marketplace.ServerPurchaseVerification.fire(torchAccepted);
        ann.wait(0.2);
        EXPECT_THAT(ann.description(), HasSubstr(outcome));
    }
}

// A verdict that has not come long after its wait ran out is taken as lost, and later purchases are believed again.
TEST(Buying, ALostVerdictIsForgottenAfterAFewMinutes)
{
    Shopper ann;
    ann.prompt(ItemKind::Product);
    ann.marketplace.latency = 1e6;
    ann.clickAndWait("BuyButton", 33);
    ASSERT_THAT(ann.description(), HasSubstr("couldn't confirm"));
    ann.key(Key::PadB);
    ann.marketplace.latency = 0.05;
    // Six minutes are longer than the five for which a receipt is kept. Were it still counted, the
    // next purchase would need two acceptances and could not be confirmed by its one.
    ann.wait(6 * 60);
    for (int purchase = 0; purchase < 3; ++purchase) {
        ann.prompt(ItemKind::Product);
        ann.clickAndWait("BuyButton");
        EXPECT_EQ(ann.description(), SUCCEEDED);
        ann.key(Key::PadB);
        ann.wait(0.4);
    }
    EXPECT_THAT(ann.signals(), ElementsAre(false, true, true, true));
    // Four purchases of 100 were charged, the unconfirmed first one included.
    EXPECT_EQ(ann.account.dravs, 600);
}

TEST(Buying, OnePromptAtATimeAndAnEndedOneIgnoresItsButtons)
{
    Shopper ann;
    // The request is for another player, so nothing may open on this one's screen.
    ann.marketplace.PurchaseRequested.fire({ann.game.join("Bob", 11), ItemKind::Asset, ITEM});
    ann.wait(0.8);
    EXPECT_FALSE(ann.get("PurchaseDialog")->Visible);

    ann.prompt();
    // A prompt is already up, so this request is dropped, and no signal is sent for it.
    ann.prompt(ItemKind::Product);
    ann.click("CancelButton");
    ann.click("CancelButton");
    ann.click("BuyButton");
    // No time has passed since the cancelling, so the old prompt is still closing and this request
    // is dropped as well.
    ann.prompt();
    EXPECT_FALSE(ann.get("PurchaseDialog")->Visible);
    EXPECT_THAT(ann.calls("PromptPurchaseFinished"), ElementsAre(List{10, ITEM, false}));
    EXPECT_THAT(ann.purchases(), IsEmpty());
}

// Each request breaks before the offer, and again only once the offer is up.
TEST(Buying, WhateverTheWebAnswersThePromptClosesAndSignalsOnce)
{
    const std::optional<std::string> answers[]{std::nullopt, "", "<html>", "[1]",
                                               R"({"dravs": "1e999", "success": 3})"};
    // Each pair of path and answer is run twice, once broken from the start and once after the
    // offer has loaded.
    for (const char* path : {"economy-status", "hasAsset", "currency/balance", "marketplace/"}) {
        for (const auto& answer : answers) {
            for (const bool breaksLate : {false, true}) {
                SCOPED_TRACE(std::string(path).append(" ").append(answer.value_or("fails")));
                Shopper ann;
                ann.client.flags.set("CheckMarketplaceAvailable");
                if (!breaksLate)
                    ann.web.answer(path, answer);
                ann.prompt();
                ann.web.answer(path, answer);
                // Whether the offer appears depends on which request broke, so the test goes by
                // what is on the screen.
                if (ann.isOnScreen("BuyButton"))
                    ann.clickAndWait("BuyButton");
                // Some broken answers still let the purchase through. The test does not fix which;
                // it asks only that the signal agrees with the message and that a failure has
                // taken no money.
                const bool succeeded = ann.description() == SUCCEEDED;
                ann.clickAndWait(succeeded ? "OkPurchasedButton" : "OkButton", 0.4);
                EXPECT_THAT(ann.signals(), ElementsAre(succeeded));
                EXPECT_TRUE(succeeded || ann.account.dravs == 1000);
                EXPECT_FALSE(ann.get("PurchaseDialog")->Visible);
            }
        }
    }
}

} // namespace
} // namespace quelmar::test
