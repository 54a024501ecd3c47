/*
 * Pins down the arithmetic of stamping: directions, entered faces, bounding boxes, edit regions,
 * snapping and terrain wedges. Some tests hand plain values to single functions; the snapping
 * tests put targets in the world, start a session with a block, point at a surface and read where
 * the ghost stands. The default block is a cube of 4, as wide as a grid step.
 */
#include "Libraries/QmrStamper/Obstacles.h"
#include "Libraries/QmrStamper/Snapping.h"
#include "building/Site.h"

namespace quelmar::test {
namespace {

using namespace stamper;
using Geometry = Site;

TEST_F(Geometry, DirectionTiesGoToZ)
{
    // Code 0 is +X, 4 is -Y, and 2 and 5 are +Z and -Z. {1, 1, 0} ties on X and Y, so Z decides
    // although it is 0, and a Z that is not positive gives 5.
    const std::pair<Vec3, int> cases[]{{{1, 0, 0}, 0}, {{0, -3, 1}, 4}, {{1, 1, 0}, 5}, {{1, -1, 0.5}, 2}, {{}, 5}};
    for (const auto& [direction, code] : cases)
        EXPECT_EQ(static_cast<int>(getClosestAlignedWorldDirection(direction)), code);
}

TEST_F(Geometry, FindsTheFaceThatARayEnters)
{
    const std::tuple<Vec3, Vec3, int> cases[]{
        {{0, 10, 0}, {}, 2},          {{10, 1, 0}, {0, 1, 0}, 1},
        {{-10, 1, 0}, {0, 1, 0}, -1}, {{1, -2, 0.5}, {11, 18, 10.5}, -2},
        {{}, {0, 10, 0}, 3},
    };
    for (const auto& [from, to, face] : cases)
        EXPECT_EQ(modelTargetSurface(block(), from, to), face);
    EXPECT_EQ(modelTargetSurface(nullptr, {}, {}), 0);

    const auto turned = Create<Model>({block()});
    modelRotate(turned, 1);
    // The face is counted in the model's own axes: after a quarter turn the side towards +X is its
    // Z side.
    EXPECT_EQ(modelTargetSurface(turned, {10, 0, 0}, {}), 3);
}

TEST_F(Geometry, JustificationWidensABoxToTheGrid)
{
    // Each side grows to a multiple of 4 plus 0.01: 6 to 8.01, 1 to 4.01, 4.02 to 8.01. The tag
    // says where the growth goes: 1 to both ends of X, 0 upwards from the low Y edge at -0.5, 2
    // downwards from the high Z edge at 2.01.
    const auto box = getBoundingBox2(Set(block({}, {6, 1, 4.02}), {tagged<Vec3Value>("Justification", Vec3{1, 0, 2})}));
    EXPECT_THAT(box.min, IsAt(Vec3{-4.005, -0.5, -6}));
    EXPECT_THAT(box.max, IsAt(Vec3{4.005, 3.51, 2.01}));
}

TEST_F(Geometry, TouchingARegionsBoundaryIsInside)
{
    const auto region = block({}, {8, 8, 8});
    EXPECT_EQ(library.CanEditRegion(block({2, 2, -2}), region), std::pair(true, false));
    EXPECT_EQ(library.CanEditRegion(block({2.001, 2, -2}), region), std::pair(false, false));
    EXPECT_EQ(library.CanEditRegion(block({99, 0, 0}), nullptr), std::pair(true, false));
}

TEST_F(Geometry, SnapsInGridStepsOnEveryFace)
{
    put(block({0, 40, 0}, {16, 4, 16}));
    start(block());
    // The top is at 42, so a block of 4 rests at 44, and an X of 5 falls into the step from 4 to 8
    // with its middle at 6. On side faces the height counts from the target's own lower edge at
    // 38: 41 gives 40, where world steps would give 42.
    const std::tuple<Vec3, Vec3, Vec3> cases[]{
        {{5, 42, -3}, {0, 1, 0}, {6, 44, -2}},     {{-5, 42, 3}, {0, 1, 0}, {-6, 44, 2}},
        {{5, 38, -3}, {0, -1, 0}, {6, 36, -2}},    {{8, 41, -3}, {1, 0, 0}, {10, 40, -2}},
        {{-8, 41, 5}, {-1, 0, 0}, {-10, 40, 6}},   {{1, 39, 8}, {0, 0, 1}, {2, 40, 10}},
        {{-5, 39, -8}, {0, 0, -1}, {-6, 40, -10}},
    };
    for (const auto& [point, from, place] : cases) {
        pointAt(point, from);
        EXPECT_THAT(centerOf(ghost()), IsAt(place));
    }
}

TEST_F(Geometry, SnapsToTheGroundToTerrainAndToAStampedModelAsAWhole)
{
    terrain->set({5, 0, 5}, {2});
    put(Create<Model>({block({42, 1, 2}, {4, 2, 4}), block({42, 3, 2}, {1, 2, 1}), marker()}));
    start(block());

    pointAt({-1, 0, 9}, {0.3, 1, 0.7});
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{-2, 2, 10}));
    pointAt({21, 4, 23}, {0.3, 1, 0.7});
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{22, 6, 22}));
    pointAt({20, 1, 23}, {-1, 0.2, 0});
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{18, 2, 22}));
    // The point is on the lower part, whose top is at 2, but the ghost stands on the whole model's
    // top at 4.
    pointAt({40.5, 2, 0.5});
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{42, 6, 2}));

    pointAt({0, 90, 0}, {0, -1, 1}); // the sky
    EXPECT_THAT(centerOf(ghost()), IsAt(Vec3{42, 6, 2}));
    EXPECT_FALSE(click());
    EXPECT_THAT(play.logLines(), testing::IsEmpty());
}

TEST_F(Geometry, OnlyStampedContentBlocks)
{
    const auto solid = block();
    const auto passable = Set(block(), {prop::Collides = false});
    const auto passableWedge = Set(block<WedgePart>(), {prop::Collides = false});
    const auto limb = block();
    // A wedge blocks even when it does not collide; a plain part that does not collide is passed
    // over, as is a limb beside Vitals.
    put(Create<Model>({solid, passable, passableWedge, Create<Model>({limb, Create<Vitals>()}), marker()}));

    EXPECT_TRUE(isBlocker(solid));
    EXPECT_TRUE(isBlocker(passableWedge));
    EXPECT_FALSE(isBlocker(passable));
    EXPECT_FALSE(isBlocker(limb));
    EXPECT_FALSE(isBlocker(put(block())));
}

TEST_F(Geometry, AutoWedgingSlopesTheRimOfAPlateau)
{
    for (int index = 0; index < 9; ++index)
        terrain->set({index % 3, 0, index / 3}, {4});
    terrain->autoWedge({0, 0, 0}, {2, 0, 2});

    EXPECT_EQ(terrain->get({1, 0, 1}), CellContent{4});
    EXPECT_EQ(terrain->get({2, 0, 1}), (CellContent{4, TerrainShape::VerticalRamp, 1}));
    EXPECT_EQ(terrain->get({2, 0, 2}), (CellContent{4, TerrainShape::CornerWedge, 0}));
    // With one corner gone, the middle cell, until now a full block, slopes towards the gap.
    terrain->set({2, 0, 2}, {});
    EXPECT_TRUE(terrain->autoWedge({1, 0, 1}));
    EXPECT_EQ(terrain->get({1, 0, 1}).shape, TerrainShape::InverseCornerWedge);
    EXPECT_FALSE(terrain->autoWedge({9, 0, 9}));
}

} // namespace
} // namespace quelmar::test
