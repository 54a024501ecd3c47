/*
 * Drives the purchase dialog as a user on desktop, phone and television would, checking what it
 * draws, where it sits and which input it takes. A Shopper is built for the device, its listing
 * and web answers are set, and prompt() opens the dialog; clicks, keys and waits then move it on.
 * The waits matter, because web answers and closing take time and an earlier check would see
 * another state.
 */
#include "purchase/Shopper.h"

namespace quelmar::test {
namespace {

TEST(PurchaseDialog, TheNameIsCutAtACharacterAndInsertedAsItIs)
{
    Shopper ann;
    // The é fills bytes 20 and 21 of the name in UTF-8. A cut after byte 20 would split it, so it
    // is dropped whole, leaving 19 bytes that end in a space; the space before "for" makes the
    // double one.
    ann.list({{"Name", "100% assetType hat é and more"}, {"AssetTypeId", 14}, {"PriceInDravs", 1000}});
    ann.prompt();
    EXPECT_EQ(ann.description(), "Want to buy the Unknown\n100% assetType hat  for");
    EXPECT_EQ(ann.text("CostText"), "1,000");
    EXPECT_EQ(ann.get("DravsIcon")->Position, Dim2(0, 110, 0, 18 + 2 * 18 + 6));
    EXPECT_EQ(ann.image("ItemPreviewImage"),
              "https://www.quelmar.example/thumbs/asset.ashx?assetid=500&x=100&y=100&format=png");
}

TEST(PurchaseDialog, ALongTextIsDrawnToItsEnd)
{
    Shopper ann;
    ann.list({{"Name", "Wizard's Wondrous Hat"}});
    ann.prompt();
    // Turned off only once the offer is up, so the refusal comes from the purchase and not from
    // opening the prompt.
    ann.economy.isEnabled = false;
    ann.clickAndWait("BuyButton");
    EXPECT_THAT(ann.drawnTexts(), Contains(testing::EndsWith("later.")));
}

TEST(PurchaseDialog, OnATelevisionItHoldsTheGamepadAndThePointerWhileItIsUp)
{
    Shopper ann(DeviceKind::Tv);
    ann.prompt();
    EXPECT_EQ(ann.get("PurchaseDialog")->Position, Dim2(0.5, -486, 0.5, -270));
    EXPECT_THAT(ann.client.actions.names(), SizeIs(4));
    ann.stick({0.05, -0.1});
    EXPECT_FALSE(ann.isOnScreen("BuyButton/GamepadHint"));
    ann.stick({0, -0.5});
    EXPECT_TRUE(ann.isOnScreen("BuyButton/GamepadHint"));
    ann.key(Key::W);
    EXPECT_FALSE(ann.isOnScreen("BuyButton/GamepadHint"));

    // The second A and the B follow before the purchase has had time to finish. They must neither
    // buy again nor cancel: a single true is expected below.
    ann.key(Key::PadA);
    ann.key(Key::PadA);
    ann.key(Key::PadB);
    ann.wait(1.5);
    EXPECT_EQ(ann.balanceLine(), "Your balance is now D$900.");
    ann.key(Key::PadA);
    EXPECT_THAT(ann.signals(), ElementsAre(true));
    EXPECT_THAT(ann.client.actions.names(), IsEmpty());
    EXPECT_EQ(ann.client.input.MouseIconOverride, MouseIcon::Hidden);
    ann.wait(0.4);
    EXPECT_EQ(ann.client.input.MouseIconOverride, MouseIcon::GameDecides);
}

TEST(PurchaseDialog, OnASmallPhoneItsButtonsStayAboveTheTypingFieldWhichBuysNothing)
{
    Shopper ann(DeviceKind::Phone, Vec2{667, 280});
    ann.client.screen.setInset({.top = 36}); // the top bar's
    const auto box = Create<TextBox>({prop::Size = {0, 100, 0, 20}});
    Create<ScreenGui>({box, prop::Parent = ann.client.screen.playerGui});
    ann.click(box);
    ann.prompt();

    const Rect field = ann.client.screen.keyboardArea();
    ASSERT_FALSE(field.isEmpty());
    for (const char* name : {"BuyButton", "CancelButton"})
        EXPECT_LE(ann.get(name)->bounds().moved(ann.client.screen.origin()).Max.Y, field.Min.Y) << name;
    // This is 4 pixels below the field's top edge, in line with the Buy button: the tap must buy
    // nothing and leave the focus where it is.
    ann.click(Vec2{ann.user.centerOf(*ann.get("BuyButton")).X, field.Min.Y + 4});
    ann.wait(1.5);
    EXPECT_THAT(ann.purchases(), IsEmpty());
    EXPECT_TRUE(box->hasFocus());

    ann.clickAndWait("BuyButton");
    EXPECT_THAT(ann.purchases(), SizeIs(1));
}

// A prompt takes money only on screen. While the engine hides the core GUI, gamepad A and B reach the game's own
// action and leave the prompt as it is, whether it opened before the hiding or during it; once shown, A buys.
TEST(PurchaseDialog, WhileTheInterfaceIsHiddenItsGamepadButtonsBelongToTheGame)
{
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tv}) {
        for (const bool opensHidden : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(device) << (opensHidden ? " opens hidden" : ""));
            Shopper ann(device);
            // began() adds 1 for a press and 0 for its release, so A and B make 2. Still 2 after
            // the last A means the dialog kept that one for itself.
            int gamePresses = 0;
            ann.client.runScript("Jumping", ann.client.localPlayer, [&](Script&) {
                ann.client.actions.bind("Jump", {Key::PadA, Key::PadB},
                                        [&](const Input& input) { gamePresses += input.began(); });
            });
            ann.step();
            const auto setHidden = [&](bool hidden) { ann.client.screen.coreGui->setShown(!hidden); };
            setHidden(opensHidden);
            ann.prompt();
            setHidden(true);
            ann.key(Key::PadA);
            ann.key(Key::PadB);
            ann.wait(1.5);
            EXPECT_THAT(ann.purchases(), IsEmpty());
            EXPECT_EQ(gamePresses, 2);

            setHidden(false);
            EXPECT_TRUE(ann.isOnScreen("BuyButton"));
            ann.key(Key::PadA);
            ann.wait(1.5);
            EXPECT_THAT(ann.purchases(), SizeIs(1));
            EXPECT_EQ(gamePresses, 2);
        }
    }
}

TEST(PurchaseDialog, TheConsoleShowsAThumbnailOnlyWhenItIsFinalAndStillWanted)
{
    for (const bool isFinal : {true, false}) {
        Shopper ann(DeviceKind::Tv);
        ann.list({{"IconImageAssetId", 33}});
        if (!isFinal)
            ann.web.answer("asset-thumbnail", R"({"Final": false})");
        ann.prompt(ItemKind::Product);
        EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr(isFinal ? "assetid=33&" : "DRAVSIcon@1080"));
    }

    Shopper ann(DeviceKind::Tv);
    // Thumbnails take 3 seconds and everything else 0.05, so the failed purchase shows its error
    // icon first. The wait of 4 seconds lets the late thumbnail arrive, and it must not replace
    // that icon.
    ann.web.Requested.connect(
        [&](const host::WebCall& call) { ann.web.latency = call.url.find("thumbnail") == call.url.npos ? 0.05 : 3; });
    ann.web.answer("marketplace/", std::nullopt);
    ann.prompt();
    ann.clickAndWait("BuyButton", 4);
    EXPECT_THAT(ann.image("ItemPreviewImage"), HasSubstr("ErrorIcon"));
}

TEST(PurchaseDialog, TheSpinnersDotsPulseInTurn)
{
    Shopper ann;
    ann.prompt();
    // Set after the prompt is up, so that only the purchase hangs and the spinner stays.
    ann.web.latency = 60;
    ann.clickAndWait("BuyButton", 0.23);
    const auto dots = ann.get("PurchaseFrame")->children<Frame>();
    // The samples fall 0.23, 0.73, 1.23 and 1.98 seconds after the click, the last one finding dot
    // 0 large again. The first pair names its type so that the bare braces after it can take it
    // over.
    for (const auto& [lit, untilNext] : {std::pair(0, 0.5), {1, 0.5}, {2, 0.75}, {0, 0}}) {
        for (int index = 0; index < 3; ++index)
            EXPECT_NEAR(dots.at(index)->Size->Y.Offset, index == lit ? 20 : 16, 0.5);
        ann.wait(untilNext);
    }
}

} // namespace
} // namespace quelmar::test
