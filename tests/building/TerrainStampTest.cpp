/*
 * Stamps terrain pieces by click and by drag and compares the cells that end up filled. A drag
 * begins with pressAt(), goes on with dragTo(), may gain a dimension with the key "c", and is
 * committed by release(). takeCells() then reads the terrain and empties it, and reload() provides
 * a new piece, so that one control can serve several cases.
 */
#include "building/Site.h"

#include <set>

namespace quelmar::test {
namespace {

using Cells = std::set<Cell>;

class TerrainStamp : public Site {
protected:
    // The default is material 3, shape 1, which is VerticalRamp, and no turn.
    static Ref<Part> cube(const Ref<Object>& material = tagged<Vec3Value>("ClusterMaterial", Vec3{3, 1, 0}))
    {
        return Set(block(), {prop::Name = "MegaClusterCube", material});
    }

    // Puts the piece into any cell, by means of a ledge that is there for a moment.
    void dragTo(const Cell& cell)
    {
        // The ledge fills the cell below, so the ray from above lands on its top: cell {0, 3, 0}
        // gets a ledge in {0, 2, 0}. It has to last until pointAt() has fired Moved, and to be
        // gone before it can get in the way of a stamp.
        const auto ledge = put(block(Terrain::centerOf(cell + Cell{0, -1, 0})));
        pointAt(Terrain::centerOf(cell));
        ledge->destroy();
    }

    void pressAt(const Cell& cell)
    {
        dragTo(cell);
        mouse->Pressed.fire();
    }

    Cells takeCells()
    {
        Cells cells;
        for (const auto& entry : terrain->filledCells())
            cells.insert(entry.first);
        // Clearing waits for a second loop, so that the filled cells do not change while they are
        // being walked.
        for (const Cell& cell : cells)
            terrain->set(cell, {});
        return cells;
    }

    static Cells boxTo(const Cell& last)
    {
        Cells cells;
        // Counts through the box with X fastest, then Y, then Z, both ends included. For last =
        // {2, 1, 1} there are 12 cells, and index 7 gives {1, 0, 1}. Negative coordinates do not
        // work here.
        for (int index = 0; index < (last.X + 1) * (last.Y + 1) * (last.Z + 1); ++index)
            cells.insert(
                {index % (last.X + 1), index / (last.X + 1) % (last.Y + 1), index / (last.X + 1) / (last.Y + 1)});
        return cells;
    }

    Ref<SelectionBox> adornment() const { return outline("HighScalabilityStamperLine"); }
};

TEST_F(TerrainStamp, AClickSetsOneTurnedCell)
{
    start(cube());
    pointAtCell(-2, 1);
    key("r");
    EXPECT_TRUE(click());
    EXPECT_EQ(terrain->get({-2, 0, 1}), (CellContent{3, TerrainShape::VerticalRamp, 1}));
    EXPECT_EQ(lastWaypoint(), "StamperSingle");
    EXPECT_FALSE(ghost()->isLive());

    control->LoadNewModel(cube(nullptr)); // states nothing, and so takes after the last piece
    pointAtCell(0, 0);
    // The new piece starts with the turn 1 of the last one, and this key makes it 2.
    key("r");
    EXPECT_TRUE(click());
    EXPECT_EQ(terrain->get({0, 0, 0}), (CellContent{3, TerrainShape::VerticalRamp, 2}));
    EXPECT_EQ(takeCells().size(), 2U);
}

TEST_F(TerrainStamp, LinesSnapToAnAxisOrADiagonal)
{
    // The end of the drag, then the cells expected. A drag to {3, 1, 0} loses its small step up
    // and stays a row, while {2, 0, 1} is near enough to a diagonal and gives one as long as the
    // shorter offset, 1.
    const std::pair<Cell, Cells> cases[]{
        {{3, 0, 0}, boxTo({3, 0, 0})},
        {{0, 3, 0}, boxTo({0, 3, 0})},
        {{3, 1, 0}, boxTo({3, 0, 0})},
        {{2, 0, 1}, {{0, 0, 0}, {1, 0, 1}}},
        {{-3, 0, 3}, {{0, 0, 0}, {-1, 0, 1}, {-2, 0, 2}, {-3, 0, 3}}},
        {{0, 2, -2}, {{0, 0, 0}, {0, 1, -1}, {0, 2, -2}}},
    };
    start(cube());
    for (const auto& [end, cells] : cases) {
        pressAt({});
        dragTo(end);
        EXPECT_TRUE(release());
        EXPECT_EQ(takeCells(), cells);
        EXPECT_EQ(lastWaypoint(), "StamperMulti");
        reload();
    }
}

TEST_F(TerrainStamp, WidensALineIntoARectangleAndABox)
{
    start(cube());
    pressAt({});
    // There is no line to widen yet, so this press must neither show an outline nor use up a
    // dimension.
    key("c");
    EXPECT_FALSE(adornment());
    dragTo({2, 0, 0});
    key("c");
    dragTo({2, 0, 1});
    // Cells are 4 wide, so the 3 by 1 by 2 cells from {0, 0, 0} to {2, 0, 1} span 12 by 4 by 8.
    const Bounds shown = boundsOf(*as<Part>(adornment()->Target.get()));
    EXPECT_THAT(shown.min, IsAt(Vec3{}));
    EXPECT_THAT(shown.max, IsAt(Vec3{12, 4, 8}));
    key("C");
    dragTo({2, 1, 1});
    // The box already has its three dimensions, so one more press changes nothing.
    key("c");
    EXPECT_TRUE(release());
    EXPECT_EQ(takeCells(), boxTo({2, 1, 1}));
    EXPECT_FALSE(adornment());
}

TEST_F(TerrainStamp, WidensVerticalAndDiagonalLinesAndNeverDoublesOne)
{
    // In the second case the diagonal of two cells is repeated at the offsets {1, 0, 0} and {1, 0,
    // -1}, which leaves no gaps and makes six cells. The third widens without moving on, and the
    // line must not be added twice.
    const std::tuple<Cell, std::optional<Cell>, Cells> cases[]{
        {{0, 2, 0}, Cell{0, 2, 1}, boxTo({0, 2, 1})},
        {{1, 0, 1}, Cell{2, 0, 0}, {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}, {1, 0, -1}, {2, 0, 0}}},
        {{2, 0, 0}, std::nullopt, boxTo({2, 0, 0})},
    };
    start(cube());
    for (const auto& [first, second, cells] : cases) {
        pressAt({});
        dragTo(first);
        key("c");
        if (second)
            dragTo(*second);
        EXPECT_TRUE(release());
        EXPECT_EQ(takeCells(), cells);
        reload();
    }
}

TEST_F(TerrainStamp, ALineSkipsBlockedCellsAndThoseOutsideTheRegion)
{
    // The marked block fills cell {1, 0, 0}. The region spans X from 0 to 16, which is cells 0 to
    // 3, so of the line from -2 to 3 only 0, 2 and 3 remain.
    put(Set(block({6, 2, 2}), {marker()}));
    start(cube(), put(Create<Model>()), block({8, 2, 2}, {16, 4, 4}));
    pressAt({-2, 0, 0});
    dragTo({3, 0, 0});
    key("c");
    dragTo({3, 0, 0}); // a second dimension of no length must not switch the region's test off
    EXPECT_TRUE(release());
    EXPECT_EQ(takeCells(), (Cells{{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
}

TEST_F(TerrainStamp, SetsWaterAndAutoWedges)
{
    start(Set(cube(),
              {tagged<StringValue>("WaterForceTag", "Strong"), tagged<StringValue>("WaterForceDirectionTag", "Y")}));
    pointAtCell(9, 9);
    EXPECT_TRUE(click());
    EXPECT_EQ(terrain->get({9, 0, 9}), CellContent::water(WaterForce::Strong, WaterDirection::Y));

    control->LoadNewModel(Set(cube(tagged<IntValue>("ClusterMaterial", 2)), {marker("AutoWedge")}));
    pressAt({});
    dragTo({2, 0, 0});
    EXPECT_TRUE(release());
    // The end of the row turns into a ramp, while the cell between two others keeps the default
    // shape.
    EXPECT_EQ(terrain->get({0, 0, 0}), (CellContent{2, TerrainShape::VerticalRamp, 3}));
    EXPECT_EQ(terrain->get({1, 0, 0}), CellContent{2});
}

TEST_F(TerrainStamp, OutsideTheExtentsAPieceIsAnOrdinaryPart)
{
    start(Set(cube(), {prop::Transparency = 0.5}));
    // MAX_CELL.X itself already counts as outside.
    pointAtCell(Terrain::MAX_CELL.X, 0);
    EXPECT_TRUE(click());
    EXPECT_EQ(lastWaypoint(), "StampedObject");
    EXPECT_EQ(as<Part>(ghost())->Transparency, 0);
    EXPECT_EQ(takeCells(), Cells());
}

TEST_F(TerrainStamp, ALeftOverOutlineDoesNotLetAModelIntoABlocker)
{
    put(Set(block({6, 2, 22}), {marker()}));
    start(cube());
    pressAt({});
    dragTo({2, 0, 0});
    // The button is still down, so the outline of the drag survives the change of model. The
    // assertion below makes sure of that, as the test would prove nothing without it. The blocker
    // stands in cell {1, 0, 5}, where a model two cells wide runs into it from cell {0, 0, 5}.
    control->LoadNewModel(block({}, {8, 4, 4}));
    ASSERT_TRUE(adornment());
    pointAtCell(0, 5);
    EXPECT_FALSE(click());
}

} // namespace
} // namespace quelmar::test
