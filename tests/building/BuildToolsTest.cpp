/*
 * Checks which tools a player is handed, by running the client scripts against local assets and
 * reading the tools container. The manager script follows permission and rank while the game runs;
 * the build mode script fills the container once for each life and shows a tutorial. Tests set up
 * player, assets and site, start a script, then change a property, respawn or let time pass and
 * compare the names.
 */
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "CoreScripts/BuildToolsScripts/ToolAssets.h"
#include "games/building/Build.h"
#include "local/LocalAssets.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Reads the container only, so a tool held by the character is not listed.
std::vector<std::string> toolsOf(const Seat& seat)
{
    std::vector<std::string> names;
    for (const auto& tool : seat.player->tools()->children())
        names.push_back(tool->Name);
    return names;
}

class BuildTools : public testing::Test {
protected:
    void start(Seat& seat, const char* path)
    {
        seat.client.startScript(path, seat.client.root);
        play.step();
    }

    Play play{BARE};
    Player& ann = *play.player;
    host::LocalAssets& assets = play.game.backends.get<host::LocalAssets>();
};

TEST_F(BuildTools, FollowPermissionRankAndRespawnWithoutDoubles)
{
    const auto all =
        ElementsAre("Parts", "Delete", "Clone", "Rotate", "Recent", "Configure", "Wiring", "Classic", "Camera");
    ann.MayBuild = true;
    ann.PersonalServerRank = 240;
    start(play, BUILD_TOOL_MANAGER);
    EXPECT_THAT(toolsOf(play), SizeIs(8));
    // The fall to 128 takes nothing back, and the second rise to 255 adds no second copy: nine
    // tools each time.
    for (const int rank : {255, 128, 255}) {
        ann.PersonalServerRank = rank;
        EXPECT_THAT(toolsOf(play), all);
    }
    play.game.respawn(play.player);
    EXPECT_THAT(toolsOf(play), all);

    // A tool in the hand has left the container, so losing the permission has to clear the
    // character too.
    ann.tools()->findChild("Delete")->Parent = ann.Character.get();
    ann.MayBuild = false;
    EXPECT_THAT(toolsOf(play), ElementsAre("Camera"));
    EXPECT_FALSE(ann.Character->findChild("Delete"));
    ann.MayBuild = true;
    EXPECT_THAT(toolsOf(play), SizeIs(9));
}

TEST_F(BuildTools, ClientsThatRaceShareOneCacheAndSkipWhatFails)
{
    assets.latency = 0.02;
    assets.publish(buildtools::PRODUCTION_TOOLS.CloneToolID, []() -> Ref<Object> { throw Error("HTTP 500"); });
    Seat bob(play, "Bob", 11, BARE);
    bob.player->MayBuild = true;
    // Both clients start close together while the assets are slow, so both want the same models.
    // The shared storage must still end with one set of two children.
    start(play, BUILD_TOOL_MANAGER);
    start(bob, BUILD_TOOL_MANAGER);
    play.wait(0.5);
    EXPECT_EQ(play.world->sharedStorage->childCount(), 2U);
    // Eight tools would come if all loaded; the one whose asset throws is left out, which makes
    // seven.
    EXPECT_THAT(toolsOf(bob), SizeIs(7));
    EXPECT_THAT(toolsOf(play), IsEmpty());

    play.world->sharedStorage->findChild("OwnerToolsModel")->destroy();
    ann.PersonalServerRank = 255;
    EXPECT_THAT(toolsOf(play), IsEmpty());
}

TEST_F(BuildTools, AnUnknownSiteHasOnlyTheClassicTool)
{
    play.web.baseUrl = "https://elsewhere.example/";
    ann.MayBuild = true;
    start(play, BUILD_TOOL_MANAGER);
    EXPECT_THAT(toolsOf(play), ElementsAre("Classic"));
}

TEST_F(BuildTools, APlayerWhoseRankFallsToZeroIsRemoved)
{
    start(play, BUILD_TOOL_MANAGER);
    ann.PersonalServerRank = 10;
    play.step(2);
    ASSERT_TRUE(play.world->players->contains(play.player));
    ann.PersonalServerRank = 0;
    play.step(2);
    EXPECT_FALSE(play.world->players->contains(play.player));
    EXPECT_THAT(play.calls("RemovePlayer"), ElementsAre(List{play.player, "You're banned from this PBS"}));
}

TEST_F(BuildTools, BuildModePutsItsToolsFirstOncePerLife)
{
    // One tool in the hand and one in the container: both must end behind the build tools, the
    // held one last.
    Create<Tool>({prop::Name = "Held", prop::Parent = ann.Character.get()});
    Create<ClassicTool>({prop::Name = "Own", prop::Parent = ann.tools()});
    assets.publish(buildtools::CLASSIC_TOOL_ID, [] {
        return Create<Model>({Create<Tool>({prop::Name = "Old", Create<Folder>({prop::Name = "QuelmarBuildTool"})})});
    });
    ann.AppearanceLoaded = false;
    start(play, BUILD_TOOLS_SCRIPT);
    EXPECT_THAT(toolsOf(play), ElementsAre("Own"));
    ann.AppearanceLoaded = true;
    EXPECT_THAT(toolsOf(play),
                ElementsAre("Parts", "Delete", "Clone", "Rotate", "Wiring", "Configure", "Old", "Own", "Held"));
    EXPECT_FALSE(ann.findDescendant("QuelmarBuildTool"));

    assets.latency = 0.02;
    // The second respawn comes three steps after the first, with loading slowed, so tools meant
    // for one life could land in the next. The seven are six build tools and Old; Own and Held
    // went with the earlier life.
    play.game.respawn(play.player);
    play.step(3);
    play.game.respawn(play.player);
    play.wait(0.5);
    EXPECT_THAT(toolsOf(play), SizeIs(7));
}

TEST_F(BuildTools, BuildModeGivesAGuestNothing)
{
    Seat guest(play, "Guest", -1, BARE);
    start(guest, BUILD_TOOLS_SCRIPT);
    EXPECT_THAT(toolsOf(guest), IsEmpty());
    EXPECT_FALSE(guest.client.root->findChild(BUILD_TOOLS_SCRIPT));
    EXPECT_FALSE(guest.find("DoneButton"));
}

TEST_F(BuildTools, TheTutorialShowsUntilItIsDismissed)
{
    start(play, BUILD_TOOLS_SCRIPT);
    play.wait(0.8);
    play.click("DoneButton");
    play.wait(1.1);
    EXPECT_FALSE(play.isOnScreen("DoneButton"));
    start(play, BUILD_TOOLS_SCRIPT);
    // The dismissed button still exists, only off the screen, so a count of one shows that the
    // second start built no new page.
    EXPECT_THAT(play.user.findAll("DoneButton"), SizeIs(1));
}

// On a phone the page, centred in the core root, reaches down into the backpack's hotbar.
TEST(BuildToolsOnAPhone, TheTutorialsDoneButtonLiesOverTheHotbar)
{
    Play play{{.device = DeviceKind::Phone, .flags = {"BuildMode"}, .startsInterface = false}};
    host::building::setUp(play.local);
    play.startInterface();
    play.wait(2);
    const Rect done = play.get("DoneButton")->bounds();
    const double hotbarTop = play.get("Backpack/Hotbar")->bounds().Min.Y;
    ASSERT_GT(done.Max.Y, hotbarTop);

    // Halfway into the overlap: a hotbar that begins at 300 under a button that ends at 320 gives
    // 310. Had the hotbar taken this click, a tool would be in the character's hand.
    const Vec2 underBoth = Vec2{done.center().X, (done.Max.Y + hotbarTop) / 2} + play.client.screen.origin();
    play.click(underBoth);
    EXPECT_TRUE(play.client.settings->hasFinishedTutorial("BuildToolsTutorial"));
    EXPECT_FALSE(play.player->Character->findChildOfClass<Tool>());
}

} // namespace
} // namespace quelmar::test
