/*
 * Runs the purchase prompt in a simulated world and pins down when it refuses, when it offers and
 * what it says. A test alters its Shopper's listing, account or web answers, calls prompt(), then
 * reads the dialog and the signals it sent. Refusals are set against near misses that must still
 * be offered, so a check grown too strict shows up as well as one grown too loose.
 */
#include "purchase/Shopper.h"

namespace quelmar::test {
namespace {

using SetUp = void (*)(Shopper&);

const std::string NOT_CHARGED = " Your account has not been charged.";
const std::string TRY_LATER = NOT_CHARGED + " Please try again later.";
const std::string DISABLED = "Your purchase failed because In-game purchases are temporarily disabled." + TRY_LATER;
const std::string NO_BALANCE = "Cannot retrieve your balance at this time." + TRY_LATER;
const std::string THIRD_PARTY = "Third-party item sales have been disabled for this place." + NOT_CHARGED;

// With the flag set, the creator decides: id 42 or an empty creator is refused, while 1 and the
// text "10" pass, as does 42 once thirdPartySales is on.
void restrictSales(Shopper& ann, const Value& creator)
{
    ann.client.flags.set("RestrictSales");
    ann.list({{"Creator", creator}});
}

TEST(PurchaseChecks, EveryRefusalShowsItsTextAndPicture)
{
    const struct {
        // The test:: is needed: inside a TEST body a bare SetUp finds the method inherited from
        // testing::Test before the alias.
        test::SetUp setUp;
        std::string message;
        bool showsItem = false;
    } cases[]{
        {[](Shopper& ann) { ann.player->UserId = -1; },
         "You need to create a QUELMAR account to buy items, visit www.quelmar.example for more info."},
        {[](Shopper& ann) { ann.client.flags.set("Order66"); }, DISABLED},
        {[](Shopper& ann) {
             ann.client.flags.set("CheckMarketplaceAvailable");
             ann.economy.isEnabled = false;
         },
         DISABLED},
        {[](Shopper& ann) { ann.economy.items.erase(ITEM); }, DISABLED},
        {[](Shopper& ann) { ann.economy.items[ITEM] = "[1]"; }, DISABLED},
        {[](Shopper& ann) {
             ann.list({{"IsForSale", false}});
         },
         "This item is not currently for sale." + NOT_CHARGED, true},
        {[](Shopper& ann) { ann.web.answer("hasAsset", std::nullopt); }, WENT_WRONG},
        {[](Shopper& ann) {
             restrictSales(ann, Record{{"Id", 42}});
         },
         THIRD_PARTY, true},
        {[](Shopper& ann) { restrictSales(ann, {}); }, THIRD_PARTY, true},
        {[](Shopper& ann) { ann.web.answer("balance", R"({"tickets": 5})"); }, NO_BALANCE},
        {[](Shopper& ann) {
             ann.list({{"IsPublicDomain", true}});
             ann.web.answer("balance", "");
         },
         NO_BALANCE},
        {[](Shopper& ann) {
             ann.list({{"PriceInDravs", "nan"}});
         },
         "We couldn't retrieve the price of the item at this time." + TRY_LATER},
        {[](Shopper& ann) {
             // A Dravs price of 0 beside a ticket price makes the prompt charge tickets, so it is
             // the ticket balance that falls short.
             ann.list({{"PriceInDravs", 0}, {"PriceInTickets", 251}});
         },
         "This item cost more tickets than you currently have. Try trading currency on www.quelmar.example to get more "
         "tickets.",
         true},
        {[](Shopper& ann) {
             ann.list({{"ContentRatingTypeId", 1}, {"PriceInDravs", 5000}});
             ann.player->Under13 = true;
         },
         "Your account is under 13. Purchase of this item is not allowed." + NOT_CHARGED},
        {[](Shopper& ann) {
             // The text "null" counts as no copies left for an IsLimitedUnique item, whereas an
             // IsLimited one with "0" remaining is still offered.
             ann.list({{"IsLimitedUnique", true}, {"Remaining", "null"}});
         },
         "This limited item has no more copies. Try buying from another user on www.quelmar.example." + NOT_CHARGED,
         true},
    };
    for (const auto& [setUp, message, showsItem] : cases) {
        SCOPED_TRACE(message);
        Shopper ann;
        setUp(ann);
        ann.prompt();
        EXPECT_EQ(ann.description(), message);
        // The & closes the id, so that 5001 could not pass for 500.
        EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr(showsItem ? "assetid=500&" : "ErrorIcon"));
        ann.click("OkButton");
        EXPECT_THAT(ann.signals(), ElementsAre(false));
    }
}

// What a currency cannot hold, or the buyer could not be charged exactly, is never asked for.
TEST(PurchaseChecks, APriceIsAWholeNumberOfNoLessThanNothing)
{
    // 0x1p53 is 9007199254740992, the first whole number a double cannot tell from its successor:
    // 9007199254740993 rounds back to it.
    const Value prices[]{-5, 2.5, "100.25", 0x1p53, 1e20};
    for (const auto kind : {ItemKind::Asset, ItemKind::Product}) {
        for (const Value& price : prices) {
            SCOPED_TRACE(price.toText());
            Shopper ann;
            ann.list({{"PriceInDravs", 0}, {"PriceInTickets", price}});
            ann.prompt(kind);
            EXPECT_EQ(ann.description(), WENT_WRONG);
            EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr("ErrorIcon"));
            ann.click("OkButton");
            EXPECT_THAT(ann.signals(), ElementsAre(false));
            EXPECT_THAT(ann.purchases(), IsEmpty());
        }
    }
}

TEST(PurchaseChecks, LargeAmountsAreWrittenInFull)
{
    Shopper ann;
    // The largest price let through, one below the refused 0x1p53. It equals the balance, so the
    // subtraction must leave exactly 0.
    ann.list({{"PriceInDravs", 0x1p53 - 1}});
    ann.web.answer("balance", R"({"dravs": 9007199254740991, "tickets": 9007199254740991})");
    ann.prompt();
    EXPECT_EQ(ann.text("CostText"), "9,007,199,254,740,991");
    EXPECT_EQ(ann.balanceLine(), "Your balance after this transaction will be D$0.");
    ann.click("CancelButton");
    ann.wait(0.4);
    ann.list({{"PriceInDravs", 0}, {"PriceInTickets", 1}});
    ann.prompt();
    EXPECT_EQ(ann.balanceLine(), "Your balance after this transaction will be 9,007,199,254,740,990 Zel.");
}

// A balance that no account holds is one gone wrong, as such a price would be, before and after the purchase.
TEST(PurchaseChecks, ABalanceBeyondWhatADoubleHoldsExactlyCannotBeRetrieved)
{
    // The text 9007199254740992 is one past the limit, and 1e999 exceeds a double's range of about
    // 1.8e308. The last row has a good Dravs balance but a price of 0 Dravs, so tickets are
    // charged and their 1e300 is what fails.
    const std::pair<const char*, Value> cases[]{
        {R"({"dravs": 1e300})", 100},   {R"({"dravs": "9007199254740992"})", 100},   {R"({"dravs": -1e300})", 100},
        {R"({"dravs": "1e999"})", 100}, {R"({"dravs": 1000, "tickets": 1e300})", 0},
    };
    for (const auto& [balance, dravs] : cases) {
        SCOPED_TRACE(balance);
        Shopper ann;
        ann.list({{"PriceInDravs", dravs}, {"PriceInTickets", 10}});
        ann.web.answer("balance", balance);
        ann.prompt();
        EXPECT_EQ(ann.description(), NO_BALANCE);
        EXPECT_THAT(ann.purchases(), IsEmpty());
    }
    Shopper ann;
    ann.prompt();
    // The balance turns bad only after the prompt has read a good one. The purchase itself goes
    // through, so it must still report success and just leave the balance line empty.
    ann.web.answer("balance", R"({"dravs": 1e300})");
    ann.clickAndWait("BuyButton");
    EXPECT_EQ(ann.description(), SUCCEEDED);
    EXPECT_EQ(ann.balanceLine(), "");
}

// Each of them carries the user's login.
TEST(PurchaseChecks, AskTheWebOverHttpsOnly)
{
    Shopper ann;
    // Without this flag the economy status is not requested, and the loop below would pass without
    // having looked at its address. SizeIs(1) proves the request took place.
    ann.client.flags.set("CheckMarketplaceAvailable");
    ann.prompt(ItemKind::Product);
    ann.clickAndWait("BuyButton");
    EXPECT_EQ(ann.description(), SUCCEEDED);
    EXPECT_THAT(ann.requests("economy-status"), SizeIs(1));
    for (const auto& request : ann.requests())
        EXPECT_THAT(request.url, testing::StartsWith("https://"));
}

TEST(PurchaseChecks, NearMissesAreOffered)
{
    const test::SetUp cases[]{
        // -1 is refused and 0 is not, so a check written as UserId <= 0 would fail here.
        [](Shopper& ann) { ann.player->UserId = 0; },
        [](Shopper& ann) { ann.player->Under13 = true; },
        [](Shopper& ann) { ann.economy.isEnabled = false; }, // not asked while the flag is off
        [](Shopper& ann) { ann.economy.items[ITEM] = R"({"Name": "Cap", "PriceInDravs": 5})"; },
        [](Shopper& ann) {
            ann.list({{"IsLimited", true}, {"Remaining", "0"}});
        },
        [](Shopper& ann) { ann.web.answer("hasAsset", "TRUE"); },
        [](Shopper& ann) {
            restrictSales(ann, Record{{"Id", 1}});
        },
        [](Shopper& ann) {
            restrictSales(ann, Record{{"Id", "10"}});
        },
        [](Shopper& ann) {
            restrictSales(ann, Record{{"Id", 42}});
            ann.marketplace.thirdPartySales = true;
        },
    };
    for (const auto& setUp : cases) {
        Shopper ann;
        setUp(ann);
        ann.prompt();
        // setUp is a reference into cases, so its address minus the array gives the index of the
        // failing case; a loop by value would make that subtraction meaningless.
        EXPECT_TRUE(ann.isOnScreen("BuyButton")) << &setUp - cases << ": " << ann.description();
    }
}

} // namespace
} // namespace quelmar::test
