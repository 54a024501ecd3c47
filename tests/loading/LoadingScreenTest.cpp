#include "LoadingScript/InfoProvider.h"
#include "Quelmar.h"
#include "local/LocalContent.h"
#include "local/LocalLoading.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct Loading : Play {
    explicit Loading(Scenario scenario = {}) : Play((scenario.startsInterface = false, scenario))
    {
        client.gui.VerbInvoked.connect([this](const std::string& verb) { verbs.push_back(verb); });
    }

    void start(LoadingScreen screen = LoadingScreen::Default)
    {
        startLoadingScreen(client, screen);
        wait(0.1);
    }

    bool isCoveredAfter(Seconds duration)
    {
        wait(duration);
        return find("BlackFrame") || find("MainBackgroundContainer");
    }

    host::LocalLoading& state = local.backends.get<host::LocalLoading>();
    std::vector<std::string> verbs;
};

TEST(LoadingScreen, OnlyAGeneratedPlaceNameBecomesItsCreators)
{
    const std::string digits = "0123456789abcdefABCDEF0123456789";
    EXPECT_EQ(loading::GetFilteredGameName(digits + "'s Place", "%1"), "%1's Place");
    for (const std::string& name : {digits + "0's Place", digits.substr(1) + "'s Place", digits + "'s Place!", digits})
        EXPECT_EQ(loading::GetFilteredGameName(name, "Ann"), name);
}

TEST(LoadingScreen, ShowsThePlaceAndThenStepsItsDotsOnlyAsTheSceneGrows)
{
    Loading game;
    game.start();
    EXPECT_EQ(game.text("CreatorLabel"), "By Ann");

    std::vector<std::string> texts;
    for (const int bricks : {0, 40, 79, 80, 10}) {
        game.state.counts.bricks = bricks;
        game.wait(0.3);
        texts.push_back(game.text("LoadingText"));
    }
    EXPECT_THAT(texts, ElementsAre("Loading...", "Loading", "Loading", "Loading.", "Loading."));
}

TEST(LoadingScreen, WithoutThePlacesInformationTheDotsGoByTheClock)
{
    Loading game;
    game.world->PlaceId = 0;
    game.start();
    game.world->PlaceId = 404;
    game.wait(0.4);
    EXPECT_EQ(game.text("LoadingText"), "Loading.");
    EXPECT_EQ(game.text("PlaceLabel"), "");
    EXPECT_THAT(game.logLines(), ElementsAre(StartsWith("LoadingScript->InfoProvider:LoadAssets:")));
}

TEST(LoadingScreen, ATouchScreenUpTo500PixelsHighGetsThePhoneLayout)
{
    for (const auto& [height, spinnerSide] : {std::pair(500.0, 70.0), {501.0, 120.0}}) {
        Loading game({.device = DeviceKind::Phone, .size = Vec2{900, height}});
        game.start();
        EXPECT_EQ(game.get("GraphicsFrame")->AbsoluteSize->X, spinnerSide) << height;
    }
}

TEST(LoadingScreen, AnInfoMessageStaysClearOfThePlacesName)
{
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Tv}) {
        Loading game({.device = device});
        game.start();
        game.state.UiMessage.fire(UiMessageType::Info, "Requesting a server, please wait for a moment longer");
        game.step();
        ASSERT_TRUE(game.isOnScreen("UiMessage"));
        const Rect message = game.get("UiMessageFrame")->bounds();
        EXPECT_TRUE(message.intersected(game.get("InfoFrame")->bounds()).isEmpty()) << static_cast<int>(device);
        EXPECT_TRUE(message.intersected(game.get("GraphicsFrame")->bounds()).isEmpty()) << static_cast<int>(device);
    }
}

TEST(LoadingScreen, CoversTheInsetWithTilesToEveryEdge)
{
    Loading game({.flags = {"UseInGameTopBar"}});
    game.start();
    game.startInterface();
    game.client.screen.resize({1920, 1080});
    EXPECT_EQ(game.get("BlackFrame")->bounds().moved(game.client.screen.origin()), (Rect{{}, {1920, 1080}}));
    EXPECT_EQ(game.get("BackgroundTextureFrame")->childCount(), 20);
}

TEST(LoadingScreen, TheCloseButtonWorksOnceItHasFadedIn)
{
    Loading game;
    game.start();
    game.wait(5.3);
    game.click("CloseButton");
    game.wait(0.3);
    game.click("CloseButton");
    EXPECT_THAT(game.verbs, ElementsAre("Exit"));
}

TEST(LoadingScreen, GoesByEachRemovalRule)
{
    struct Rule {
        std::vector<std::string> flags;
        std::function<void(Loading&)> notYet;
        std::function<void(Loading&)> now;
    };
    const auto queue = [](int size) {
        return [size](Loading& game) { game.local.backends.get<host::LocalContent>().queued = size; };
    };
    const Rule rules[]{
        {{}, [](Loading& game) { game.state.bringsOwnScreen = true; }, [](Loading& game) { game.wait(4); }},
        {{"UseGameLoadedInLoadingScript"}, queue(0), [](Loading& game) { game.state.GameLoaded = true; }},
        {{}, queue(3), queue(0)},
        {{}, queue(3), [](Loading& game) { game.state.RemovalRequested = true; }},
    };
    for (const Rule& rule : rules) {
        Loading game({.flags = rule.flags});
        game.start();
        rule.notYet(game);
        game.state.FirstContentArrived = true;
        EXPECT_TRUE(game.isCoveredAfter(1));
        rule.now(game);
        EXPECT_TRUE(game.isCoveredAfter(0.5));
        EXPECT_FALSE(game.isCoveredAfter(0.1));
    }
}

TEST(LoadingScreen, AnErrorRevealsTheCloseButtonAtOnce)
{
    for (const auto& [device, bannerHeight] : {std::pair(DeviceKind::Desktop, 80.0), {DeviceKind::Tv, 144.0}}) {
        Loading game({.device = device});
        game.start();
        game.state.ErrorMessage = "Connection lost";
        game.click("CloseButton");
        EXPECT_THAT(game.verbs, ElementsAre("Exit"));
        EXPECT_EQ(game.get("ErrorFrame")->AbsoluteSize->Y, bannerHeight);
        EXPECT_TRUE(game.isOnScreen("ErrorText"));
    }
}

TEST(LoadingScreen, TheBannerOutlivesTheCover)
{
    Loading game;
    game.state.RemovalRequested = true;
    game.start();
    EXPECT_FALSE(game.isCoveredAfter(0.6));
    EXPECT_FALSE(game.client.RenderStepped.hasHandlers());

    game.state.UiMessage.fire(UiMessageType::Info, "Too late");
    game.state.ErrorMessage = "Connection lost";
    EXPECT_THAT(game.drawnTexts(), ElementsAre("Connection lost"));
    game.state.ErrorMessage = "";
    EXPECT_TRUE(game.drawnTexts().empty());
}

TEST(LoadingScreen, OnATelevisionAWholePressOfBCancels)
{
    Loading game({.device = DeviceKind::Tv});
    game.client.flags.set("ShowDevNameInXboxApp", false);
    game.keyDown(Key::PadB);
    game.start();
    game.keyUp(Key::PadB);
    EXPECT_THAT(game.drawnTexts(), Contains("Cancel"));
    EXPECT_FALSE(game.isOnScreen("ByLabel"));

    game.key(Key::PadB);
    game.key(Key::PadB);
    EXPECT_EQ(game.text("CancelText"), "Canceling...");
    EXPECT_THAT(game.verbs, ElementsAre("Exit"));
}

// A press counts only when the binding heard both its press and its release, and hiding the interface forgets a press
// in progress: no order of F7 among the presses cancels unseen, and a whole press in sight afterwards still does.
TEST(LoadingScreen, OnATelevisionNoPressThatTheInterfaceHidPartOfCancels)
{
    // "d" and "u" put B down and up, "F" presses F7.
    for (const std::string_view order : {"dFudFu", "dFFu", "FdFu", "FduF"}) {
        SCOPED_TRACE(order);
        Loading game({.device = DeviceKind::Tv, .flags = {"AllowHideHudShortcut"}});
        game.start();
        for (const char step : order) {
            if (step == 'F')
                game.key(Key::F7);
            else
                step == 'd' ? game.keyDown(Key::PadB) : game.keyUp(Key::PadB);
        }
        EXPECT_EQ(game.text("CancelText"), "Cancel");
        EXPECT_THAT(game.calls("ShutDownGame"), testing::IsEmpty());

        game.key(Key::PadB);
        EXPECT_EQ(game.text("CancelText"), "Canceling...");
        EXPECT_EQ(game.calls("ShutDownGame").size(), 1U);
    }
}

TEST(OlderLoadingScreen, ScalesWithTheScreen)
{
    Loading game;
    game.state.counts.voxels = 2;
    game.start(LoadingScreen::Older);
    EXPECT_EQ(game.text("CreatorName") + game.text("VoxelsValue"), "Ann2 million");

    for (const auto& [height, main, smaller, thumbnailHeight] :
         {std::array{900, 48, 36, 230}, {500, 18, 14, 183}, {260, 12, 12, 95}, {20, 12, 12, 50}}) {
        game.client.screen.resize({1280, height});
        EXPECT_EQ(game.get<TextLabel>("GameName")->FontSize, main);
        EXPECT_EQ(game.get<TextLabel>("OnYourWay")->FontSize, smaller);
        EXPECT_NEAR(game.get("ThumbnailContainer")->AbsoluteSize->Y, thumbnailHeight, 0.5);
        EXPECT_EQ(game.get("LoadingInfoContainer")->Visible, height > 500);
    }
}

TEST(OlderLoadingScreen, CoversTheTopBarsInsetToo)
{
    Loading game({.flags = {"UseInGameTopBar"}});
    game.start(LoadingScreen::Older);
    game.startInterface();
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{667, 375}}) {
        game.client.screen.resize(size);
        ASSERT_GT(game.client.screen.origin().Y, 0);
        EXPECT_EQ(game.get("MainBackgroundContainer")->bounds().moved(game.client.screen.origin()), (Rect{{}, size}));
    }
}

TEST(OlderLoadingScreen, GoesOnRequestOrFiveSecondsAfterLoadingAndEndsItsScript)
{
    for (const bool requested : {true, false}) {
        Loading game;
        game.state.GameLoaded = true;
        game.start(LoadingScreen::Older);
        EXPECT_TRUE(game.isCoveredAfter(4.5));
        game.state.RemovalRequested = requested;
        EXPECT_FALSE(game.isCoveredAfter(requested ? 0 : 0.5));
        EXPECT_FALSE(game.client.RenderStepped.hasHandlers());
    }

    Loading early;
    early.state.RemovalRequested = true;
    early.start(LoadingScreen::Older);
    EXPECT_FALSE(early.isCoveredAfter(0));
    EXPECT_FALSE(early.find("BottomBar"));
    EXPECT_FALSE(early.client.RenderStepped.hasHandlers());
}

} // namespace
} // namespace quelmar::test
