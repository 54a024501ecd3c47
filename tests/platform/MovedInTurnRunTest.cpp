#include "local/steps/TreeReport.h"
#include "support/TwoScreens.h"
#include "support/Play.h"

#include <random>

namespace quelmar::test {
namespace {

constexpr int FRAMES = 400;

// One client with lists of rows of every kind, and the rows in the order in which they were made, so that the same
// choices pick the same rows on either side.
struct Side {
    explicit Side(bool keeps) { screen.setKeepsWork(keeps); }

    Play play{BARE};
    Screen& screen = play.client.screen;
    Ref<Frame> clip = Create<Frame>(
        {prop::Name = "clip", prop::Size = {0, 500, 0, 360}, prop::Clips = true, prop::Parent = play.client.root});
    Ref<Folder> shelf = Create<Folder>({prop::Name = "shelf", prop::Parent = play.client.root});
    std::vector<Ref<GuiObject>> lists;
    std::vector<Ref<GuiObject>> rows;
    std::vector<std::string> heard;
    Connections connections;
};

// The same changes on a screen that keeps what has not changed and moves rows in turn, and on one that works
// everything out afresh and writes the rows one by one: the two draw, hit and tell the same, frame by frame.
class MovedInTurnRunTest : public TwoScreens<Side> {
protected:
    MovedInTurnRunTest() : TwoScreens(11) {}

    void makeList();
    void makeRow(int list);
    void changeOne();
    void moveSome();
    void checkFrame(int frame);
};

void MovedInTurnRunTest::makeList()
{
    const double left = 10.0 + 160.0 * static_cast<double>(kept.lists.size() % 3);
    const int kind = pick(3);
    both([&](Side& side) {
        Ref<GuiObject> made;
        if (kind == 0)
            made = Create<Frame>({prop::Clips = true});
        else if (kind == 1)
            made = Create<ScrollingFrame>({prop::CanvasSize = {0, 0, 0, 900}, prop::CanvasPosition = Vec2{0, 30}});
        else
            made = Create<TextButton>({prop::Text = "", prop::Clips = true});
        made->Name = "list" + std::to_string(side.lists.size());
        made->Position = {0, left, 0, 10};
        made->Size = {0, 150, 0, 320};
        made->Parent = side.clip;
        side.lists.push_back(made);
    });
}

void MovedInTurnRunTest::makeRow(int list)
{
    const int kind = pick(4);
    const double top = 20.0 * pick(30) - 40;
    const bool withChild = chance(40);
    both([&](Side& side) {
        Ref<GuiObject> made;
        if (kind == 0)
            made = Create<Frame>({});
        else if (kind == 1)
            made = Create<TextButton>({prop::Text = "b", prop::FontSize = 10});
        else if (kind == 2)
            made = Create<TextLabel>({prop::Text = "t", prop::FontSize = 10});
        else
            made = Create<ImageButton>({});
        made->Name = "row" + std::to_string(side.rows.size());
        made->Position = {0, 5, 0, top};
        made->Size = {0, 100, 0, 16};
        if (withChild)
            Create<Frame>({prop::Position = {0, 60, 0, 2}, prop::Size = {0, 10, 0, 10}, prop::Parent = made});
        made->Parent = side.lists[static_cast<std::size_t>(list)];
        side.rows.push_back(made);
    });
}

void MovedInTurnRunTest::changeOne()
{
    const int rowCount = static_cast<int>(kept.rows.size());
    const auto at = static_cast<std::size_t>(pick(rowCount));
    const auto other = static_cast<std::size_t>(pick(rowCount));
    const auto list = static_cast<std::size_t>(pick(static_cast<int>(kept.lists.size())));
    const int route = pick(4);
    const int action = pick(6);
    switch (pick(14)) {
    case 0:
    case 1:
        for (int more = pick(12); more >= 0; --more)
            makeRow(static_cast<int>(list));
        break;
    case 2: both([&](Side& side) { side.rows[at]->Parent = side.lists[list]; }); break;
    case 3:
        both([&](Side& side) {
            if (side.rows[other] != side.rows[at] && !side.rows[other]->isDescendantOf(*side.rows[at]))
                side.rows[at]->Parent = side.rows[other];
        });
        break;
    case 4: both([&](Side& side) { side.rows[at]->Parent = route < 2 ? nullptr : Ref<Object>(side.shelf); }); break;
    case 5:
        if (chance(30))
            both([&](Side& side) { side.rows[at]->destroy(); });
        break;
    case 6: {
        // A watch below the row.
        const std::string name = "watch below " + std::to_string(at);
        both([&](Side& side) {
            const auto child = Create<Frame>({prop::Size = {0, 4, 0, 4}, prop::Parent = side.rows[at]});
            side.connections += child->AbsolutePosition.onChange([&side, name] { side.heard.push_back(name); });
        });
        break;
    }
    case 7: {
        // A handler of any change of the row, connected one way or another.
        const std::string name = "changed " + std::to_string(at);
        both([&](Side& side) {
            GuiObject& row = *side.rows[at];
            if (route == 0) {
                side.connections += row.PropertyChanged.connect(
                    [&side, name](std::string_view property) { side.heard.push_back(name + std::string(property)); });
            } else if (route == 1) {
                side.connections += row.event("PropertyChanged").connectFunction([&side, name](const List&) {
                    side.heard.push_back(name);
                    return Value();
                });
            } else if (route == 2) {
                side.connections += row.Position.onChange([&side, name] { side.heard.push_back(name + " pos"); });
            } else {
                side.connections +=
                    row.AbsolutePosition.onChange([&side, name] { side.heard.push_back(name + " abs"); });
            }
        });
        break;
    }
    case 8: {
        // A listener that changes other rows as it hears of a move.
        both([&](Side& side) {
            side.connections += side.rows[at]->Position.onChange([&side, other, action, list, at] {
                side.heard.push_back("acting " + std::to_string(at));
                GuiObject& target = *side.rows[other];
                switch (action) {
                case 0: target.Parent = side.lists[list]; break;
                case 1: target.Visible = !target.Visible; break;
                case 2: target.Position = {0, 5, 0, 77}; break;
                case 3:
                    if (other != at)
                        target.destroy();
                    break;
                case 4: target.Parent = nullptr; break;
                default: side.screen.hitsAt({30, 30}); break;
                }
            });
        });
        break;
    }
    case 9: both([&](Side& side) { side.rows[at]->Visible = !side.rows[at]->Visible; }); break;
    case 10:
        // A list taken out of the GUI and put back, or moved into another.
        both([&](Side& side) {
            const Ref<GuiObject> moved = side.lists[list];
            if (route == 0)
                moved->Parent = side.shelf;
            else if (route == 1)
                moved->Parent = side.clip;
            else if (route == 2 && !side.lists[0]->isDescendantOf(*moved) && side.lists[0] != moved)
                moved->Parent = side.lists[0];
        });
        break;
    case 11:
        // A list let go of entirely, its rows kept by the test; a new one takes its place.
        if (chance(20) && kept.lists.size() > 1) {
            both([&](Side& side) {
                side.lists[list]->Parent = nullptr;
                side.lists.erase(side.lists.begin() + static_cast<std::ptrdiff_t>(list));
            });
            makeList();
        }
        break;
    case 12: both([&](Side& side) { side.rows[at]->Parent = side.clip; }); break;
    default: both([&](Side& side) { side.rows[at]->Size = {0, 100, 0, 12.0 + static_cast<double>(action)}; }); break;
    }
}

// Moves some rows, of all lists interleaved: by `moveInTurn` on the side that keeps its work, one by one on the other.
void MovedInTurnRunTest::moveSome()
{
    const int count = pick(60);
    std::vector<std::size_t> which;
    std::vector<Dim2> where;
    for (int each = 0; each < count; ++each) {
        which.push_back(static_cast<std::size_t>(pick(static_cast<int>(kept.rows.size()))));
        where.push_back({0, 5, chance(5) ? 0.5 : 0.0, chance(80) ? 20.0 * pick(20) : 37.0 * pick(40) - 400});
    }
    GuiObject::moveInTurn(
        which.size(), [&](std::size_t index) -> GuiObject& { return *kept.rows[which[index]]; },
        [&](std::size_t index) { return where[index]; });
    for (std::size_t index = 0; index < which.size(); ++index)
        fresh.rows[which[index]]->Position = where[index];
}

void MovedInTurnRunTest::checkFrame(int frame)
{
    ASSERT_EQ(kept.heard, fresh.heard) << "frame " << frame;
    const DrawList& keptList = kept.screen.drawList();
    const DrawList& freshList = fresh.screen.drawList();
    ASSERT_EQ(keptList.items.size(), freshList.items.size()) << "frame " << frame;
    for (std::size_t index = 0; index < keptList.items.size(); ++index)
        ASSERT_TRUE(drawsAlike(keptList.items[index], freshList.items[index]))
            << "frame " << frame << ", item " << index;
    ASSERT_EQ(host::describeTree(kept.screen), host::describeTree(fresh.screen)) << "frame " << frame;
    for (double x = 0; x < 500; x += 47) {
        for (double y = 0; y < 360; y += 9) {
            const auto keptHits = kept.screen.hitsAt({x, y});
            const auto freshHits = fresh.screen.hitsAt({x, y});
            ASSERT_EQ(keptHits.size(), freshHits.size()) << "frame " << frame << " at " << x << ", " << y;
            for (std::size_t index = 0; index < keptHits.size(); ++index)
                ASSERT_EQ(keptHits[index].object->Name.get(), freshHits[index].object->Name.get())
                    << "frame " << frame << " at " << x << ", " << y;
        }
    }
}

// Rows join lists that come to keep their places, leave them, go under each other, out of the GUI and are destroyed;
// lists are moved and let go of; watches and handlers connect below and on rows, and handlers told of a move change
// other rows. Rows of several lists move in turn, interleaved.
TEST_F(MovedInTurnRunTest, RowsOfManyListsMovedInTurnDrawAndTellAsRowsWrittenOneByOne)
{
    for (int list = 0; list < 3; ++list) {
        makeList();
        for (int row = 0; row < 28; ++row)
            makeRow(list);
    }
    both([](Side& side) { side.play.step(); });
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int changes = pick(4); changes > 0; --changes)
            changeOne();
        if (chance(30))
            both([](Side& side) { side.screen.drawList(); }); // places worked out between changes
        for (int runs = pick(3); runs > 0; --runs)
            moveSome();
        both([](Side& side) { side.play.step(); });
        ASSERT_NO_FATAL_FAILURE(checkFrame(frame));
    }
}

} // namespace
} // namespace quelmar::test
