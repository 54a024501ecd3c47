/*
 * Drives the building game by simulated clicks and drags, then checks the world. The fixture
 * prepares the place, starts the interface and turns world points into pixels, so a test names a
 * cell and the click travels through camera, panel and tools to the workspace. An item or tool has
 * to be chosen first, since later clicks act with whatever is in use.
 */
#include "building/Site.h"
#include "games/building/Build.h"

namespace quelmar::test {
namespace {

// The whole way from the set panel to the world, through real input.
class BuildGame : public testing::TestWithParam<DeviceKind> {
protected:
    BuildGame()
    {
        host::building::setUp(play.local);
        play.startInterface();
        play.wait(0.3);
    }

    Vec2 pixelAt(const Vec3& point) const { return play.client.camera->project(point)->pixel; }
    // A cell's centre lies 2 above its floor, so this aims at the ground: cell {2, 0, 2} has its
    // centre at {10, 2, 10} and is pointed at through {10, 0, 10}.
    Vec2 pixelOf(const Cell& cell) const { return pixelAt(Terrain::centerOf(cell) - Vec3{0, 2, 0}); }

    // Takes the tool out of the hotbar, where the tools stand in the order of their handing out.
    void hold(int slot) { play.click(play.get<GuiObject>("Backpack/" + std::to_string(slot))); }

    void choose(const std::string& setName, std::size_t item)
    {
        for (const auto& button : play.user.findAll("SetButton")) {
            if (as<TextButton>(button)->Text == setName)
                play.click(as<GuiObject>(button));
        }
        play.wait(0.3);
        play.click(as<GuiObject>(play.user.findAll("InsertAssetButton/Button").at(item)));
    }

    // Counts real copies only: the ghost under the pointer may bear the same name, but its parts
    // are not Saved. The name is compared first, so objects of other names may lack parts.
    std::vector<Ref<Object>> stamped(std::string_view name) const
    {
        auto found = play.world->workspace->children();
        std::erase_if(found, [&](const auto& each) { return each->Name != name || !treeOf<Part>(each).at(0)->Saved; });
        return found;
    }

    Play play{{.device = GetParam(), .flags = {"UseInGameTopBar"}, .startsInterface = false}};
};

TEST_P(BuildGame, StampsAModelFromTheSetPanel)
{
    EXPECT_EQ(play.player->tools()->childCount(), 9U);
    choose("Walls and Floors", 3);
    EXPECT_FALSE(play.isOnScreen("SetPanel"));
    EXPECT_THAT(stamped("Floor"), testing::IsEmpty());

    play.click(pixelOf({2, 0, -1})); // would reach into the crate
    EXPECT_THAT(stamped("Floor"), testing::IsEmpty());
    play.click(pixelOf({2, 0, 2}));
    ASSERT_THAT(stamped("Floor"), testing::SizeIs(1));
    // The clicked cell spans 8 to 12 on X and Z, and the floor's centre comes to rest over its
    // corner at X 12, Z 8.
    EXPECT_LT((centerOf(stamped("Floor")[0]) - Vec3{12, 0.25, 8}).length(), 0.02);
}

TEST_P(BuildGame, DragsALineOfTerrain)
{
    choose("High Scalability", 1);
    play.press(pixelOf({-2, 0, 2}));
    play.move(pixelOf({2, 0, 2}));
    play.release(pixelOf({2, 0, 2}));
    for (int x = -3; x <= 3; ++x)
        EXPECT_EQ(Terrain::of(*play.world->workspace)->get({x, 0, 2}).material, std::abs(x) <= 2 ? 2 : 0);
}

TEST_P(BuildGame, TurnsClonesAndDeletesWhatWasStamped)
{
    const auto wall = play.world->workspace->findChild("Wall");
    const auto crate = play.world->workspace->findChild("Crate");
    const Vec3 wallCenter = centerOf(wall);

    hold(4); // "Rotate"
    play.click(pixelAt(wallCenter));
    const Vec3 turned = stamper::getBoundingBoxInWorldCoordinates(wall).size();
    EXPECT_NEAR(turned.X, 1.4, 1e-6);
    EXPECT_NEAR(turned.Z, 8, 1e-6);
    EXPECT_LT((centerOf(wall) - wallCenter).length(), 1e-6);

    hold(3); // "Clone"
    play.click(pixelAt(centerOf(crate)));
    play.click(pixelOf({2, 0, 2}));
    // The crate that stood there from the start counts as well; the clone was added later and so
    // is second.
    ASSERT_THAT(stamped("Crate"), testing::SizeIs(2));
    EXPECT_LT((centerOf(stamped("Crate")[1]) - Vec3{10, 2, 10}).length(), 0.02);

    hold(2); // "Delete"
    play.click(pixelAt(wallCenter));
    EXPECT_TRUE(wall->isDestroyed());
    EXPECT_THAT(stamped("Crate"), testing::SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, BuildGame, testing::Values(DeviceKind::Desktop, DeviceKind::Tablet));

} // namespace
} // namespace quelmar::test
