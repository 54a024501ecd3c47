#include "local/steps/TreeReport.h"
#include "support/Play.h"

#include <random>

namespace quelmar::test {
namespace {

constexpr int FRAMES = 800;
constexpr int ROWS = 40; // enough for a node to keep its children's places in a list of its own
constexpr int MOST_OBJECTS = 220;
constexpr double ROW_HEIGHT = 24;
// A subtree taken over moved is moved by one sum, where one placed afresh adds up its ancestors' places again: the
// two may differ by the rounding of a sum.
constexpr double ROUNDING = 1e-9;

bool isNear(double a, double b)
{
    return std::abs(a - b) <= ROUNDING * std::max(1.0, std::abs(a));
}

bool isNear(const Rect& a, const Rect& b)
{
    return isNear(a.Min.X, b.Min.X) && isNear(a.Min.Y, b.Min.Y) && isNear(a.Max.X, b.Max.X) && isNear(a.Max.Y, b.Max.Y);
}

// Equal, but for that rounding.
bool drawsAlike(const DrawItem& kept, DrawItem fresh)
{
    if (!isNear(kept.rect, fresh.rect) || !isNear(kept.clip, fresh.clip))
        return false;
    fresh.rect = kept.rect;
    fresh.clip = kept.clip;
    return kept == fresh;
}

// One client whose GUI is changed at random, and the objects in it in the order in which they were made, so that
// the same choices pick the same objects on either side.
struct Side {
    explicit Side(bool keeps) { screen.setKeepsWork(keeps); }

    Play play{BARE};
    Screen& screen = play.client.screen;
    Ref<ScreenGui> second = Create<ScreenGui>({prop::Parent = screen.coreGui});
    // Drawn over the highlighted object, from outside the tree: a change to it is seen only where that object is
    // painted afresh.
    Ref<Frame> selection = Create<Frame>({prop::Position = {0, -3, 0, -3}, prop::Size = {1, 6, 1, 6}});
    std::vector<Ref<GuiObject>> objects;
};

// The same changes on a screen that keeps what has not changed and on one that works everything out afresh each
// frame: the two draw the same, and a reader finds the same tree, frame by frame.
class KeptDrawingTest : public testing::Test {
protected:
    // Applies the change to both sides.
    template <class Change>
    void both(Change change)
    {
        change(kept);
        change(fresh);
    }

    int pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }
    double length(double most) { return std::uniform_real_distribution(-most / 4, most)(random); }

    void makeStartingTree();
    void make(int parent);
    void changeOne();
    void checkFrame(int frame);
    void checkHitsAcross(int frame);

    std::minstd_rand random{7};
    Side kept{true};
    Side fresh{false};
};

void KeptDrawingTest::makeStartingTree()
{
    both([](Side& side) {
        side.objects.push_back(Create<ScrollingFrame>(
            {prop::Size = {0, 300, 0, 200}, prop::CanvasSize = {0, 0, 0, 1200}, prop::Parent = side.play.client.root}));
        side.objects.push_back(Create<Frame>({prop::Size = {1, 0, 1, 0}, prop::Parent = side.objects[0]}));
    });
    // Rows of a list, each with a text and a box inside it.
    both([](Side& side) {
        for (int row = 0; row < ROWS; ++row) {
            side.objects.push_back(
                Create<Frame>({prop::Position = {0, 10, 0, ROW_HEIGHT * row}, prop::Size = {0, 280, 0, ROW_HEIGHT - 4},
                               prop::Parent = side.objects[1]}));
        }
        for (int row = 0; row < ROWS; ++row) {
            const Ref<GuiObject> parent = side.objects[static_cast<std::size_t>(2 + row)];
            side.objects.push_back(Create<TextLabel>({prop::Text = "row" + std::to_string(row), prop::FontSize = 10,
                                                      prop::Position = {0, 4, 0, 2}, prop::Size = {0, 100, 0, 16},
                                                      prop::Parent = parent}));
            side.objects.push_back(
                Create<Frame>({prop::Position = {0, 200, 0, 0}, prop::Size = {0, 20, 0, 20}, prop::Parent = parent}));
        }
        for (std::size_t index = 0; index < side.objects.size(); ++index)
            side.objects[index]->Name = "object" + std::to_string(index);
    });
    for (int more = 0; more < ROWS; ++more)
        make(pick(static_cast<int>(kept.objects.size()) + 1) - 1);
}

// Under the object at that index, or under one of the roots for -1.
void KeptDrawingTest::make(int parent)
{
    const int kind = pick(4);
    const Dim2 position{chance(20) ? 0.5 : 0.0, length(200), 0, length(120)};
    const Dim2 size{chance(20) ? 0.5 : 0.0, length(160), chance(20) ? 0.5 : 0.0, length(40)};
    const std::string text = "text" + std::to_string(pick(1000));
    const bool inSecondRoot = chance(30);
    both([&](Side& side) {
        Ref<GuiObject> made;
        if (kind == 0)
            made = Create<Frame>({});
        else if (kind == 1)
            made = Create<ScrollingFrame>({prop::CanvasSize = {0, 0, 2, 0}});
        else if (kind == 2)
            made = Create<TextButton>({prop::Text = text, prop::FontSize = 10});
        else
            made = Create<TextLabel>({prop::Text = text, prop::FontSize = 10, prop::TextWrapped = true});
        made->Position = position;
        made->Size = size;
        if (parent >= 0)
            made->Parent = side.objects[static_cast<std::size_t>(parent)];
        else
            made->Parent = inSecondRoot ? Ref<Object>(side.second) : side.play.client.root;
        made->Name = "object" + std::to_string(side.objects.size());
        side.objects.push_back(made);
    });
}

void KeptDrawingTest::changeOne()
{
    const int count = static_cast<int>(kept.objects.size());
    const auto at = static_cast<std::size_t>(pick(count));
    const auto object = [&](Side& side) -> GuiObject& { return *side.objects[at]; };
    const Dim2 place{chance(10) ? 0.25 : 0.0, length(200), chance(10) ? 0.25 : 0.0, length(150)};
    switch (pick(17)) {
    case 0:
        if (count < MOST_OBJECTS)
            make(pick(count + 1) - 1);
        break;
    case 1:
    case 2: both([&](Side& side) { object(side).Position = place; }); break;
    case 3: both([&](Side& side) { object(side).Size = place; }); break;
    case 4: both([&](Side& side) { object(side).Visible = !object(side).Visible; }); break;
    case 5: {
        const int z = chance(80) ? pick(3) : pick(20) - 5; // now and then more z values than a quick count holds
        both([&](Side& side) { object(side).ZIndex = z; });
        break;
    }
    case 6: both([&](Side& side) { object(side).Clips = !object(side).Clips; }); break;
    case 7: {
        const double rotation = chance(70) ? 0.0 : 30.0 * pick(4);
        both([&](Side& side) { object(side).Rotation = rotation; });
        break;
    }
    case 8: {
        const std::string text = chance(10) ? "" : "changed " + std::to_string(pick(1000));
        both([&](Side& side) {
            if (const auto label = as<TextObject>(side.objects[at]))
                label->Text = text;
        });
        break;
    }
    case 9: {
        const auto to = static_cast<std::size_t>(pick(count));
        both([&](Side& side) {
            GuiObject& parent = *side.objects[to];
            if (&parent != &object(side) && !parent.isDescendantOf(object(side)))
                object(side).Parent = side.objects[to];
        });
        break;
    }
    case 10: {
        if (at < 2 || !chance(30))
            break;
        both([&](Side& side) {
            const Ref<GuiObject> gone = side.objects[at];
            std::erase_if(side.objects, [&](const auto& each) { return each == gone || each->isDescendantOf(*gone); });
            gone->destroy();
        });
        break;
    }
    case 11: {
        const Vec2 scrolled{length(400), length(900)};
        both([&](Side& side) {
            if (const auto frame = as<ScrollingFrame>(side.objects[at]))
                frame->CanvasPosition = scrolled;
        });
        break;
    }
    case 12: {
        const double transparency = pick(3) / 2.0;
        const double border = pick(3);
        both([&](Side& side) {
            object(side).BackgroundTransparency = transparency;
            object(side).BorderWidth = border;
            side.selection->BorderWidth = border;
        });
        break;
    }
    case 13: {
        const bool none = chance(30);
        const bool selectionImage = chance(50);
        both([&](Side& side) {
            side.screen.highlight(none ? nullptr : side.objects[at]);
            if (selectionImage)
                object(side).SelectionImage = side.selection;
        });
        break;
    }
    case 14: both([&](Side& side) { side.second->Enabled = !side.second->Enabled; }); break;
    case 15:
        // A modal button frees the pointer from wherever it is drawn, also from inside a subtree that is kept.
        both([&](Side& side) {
            if (const auto button = as<TextButton>(side.objects[at]))
                button->Modal = !button->Modal;
        });
        break;
    default: {
        const Vec2 size{600.0 + pick(3) * 100, 400.0 + pick(3) * 100};
        if (chance(20))
            both([&](Side& side) { side.screen.resize(size); });
        break;
    }
    }
}

void KeptDrawingTest::checkFrame(int frame)
{
    const DrawList& keptList = kept.screen.drawList();
    const DrawList& freshList = fresh.screen.drawList();
    ASSERT_EQ(keptList.items.size(), freshList.items.size()) << "frame " << frame;
    for (std::size_t index = 0; index < keptList.items.size(); ++index)
        ASSERT_TRUE(drawsAlike(keptList.items[index], freshList.items[index]))
            << "frame " << frame << ", item " << index;
    ASSERT_EQ(keptList.freesPointer, freshList.freesPointer) << "frame " << frame;
    ASSERT_EQ(host::describeTree(kept.screen), host::describeTree(fresh.screen)) << "frame " << frame;
    const Vec2 point{pick(700) - 50.0, pick(500) - 50.0};
    const auto keptHits = kept.screen.hitsAt(point);
    const auto freshHits = fresh.screen.hitsAt(point);
    ASSERT_EQ(keptHits.size(), freshHits.size()) << "frame " << frame;
    for (std::size_t index = 0; index < keptHits.size(); ++index) {
        ASSERT_EQ(keptHits[index].object->Name.get(), freshHits[index].object->Name.get()) << "frame " << frame;
        ASSERT_EQ(keptHits[index].bar, freshHits[index].bar) << "frame " << frame;
    }
}

// The objects under each point of a grid over the screen.
void KeptDrawingTest::checkHitsAcross(int frame)
{
    constexpr double STEP = 7;
    for (double x = 0; x < 600; x += STEP) {
        for (double y = 0; y < 400; y += STEP) {
            const auto keptHits = kept.screen.hitsAt({x, y});
            const auto freshHits = fresh.screen.hitsAt({x, y});
            ASSERT_EQ(keptHits.size(), freshHits.size()) << "frame " << frame << " at " << x << ", " << y;
            for (std::size_t index = 0; index < keptHits.size(); ++index)
                ASSERT_EQ(keptHits[index].object->Name.get(), freshHits[index].object->Name.get()) << "frame " << frame;
        }
    }
}

TEST_F(KeptDrawingTest, ALongRunOfRandomChangesDrawsAsAScreenThatWorksEverythingOutAfresh)
{
    makeStartingTree();
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int changes = pick(4); changes > 0; --changes)
            changeOne();
        // Rows moving in a list, as a sorted list moves them, mostly within the view and now and then out of it.
        for (int moves = pick(8); moves > 0; --moves) {
            const auto row = static_cast<std::size_t>(2 + pick(ROWS));
            const double offset = chance(80) ? ROW_HEIGHT * pick(10) : length(600);
            if (row < kept.objects.size())
                both([&](Side& side) { side.objects[row]->Position = {0, 10, 0, offset}; });
        }
        both([](Side& side) { side.play.step(); });
        ASSERT_NO_FATAL_FAILURE(checkFrame(frame));
    }
}

// A list whose many children lie mostly outside the clip, moved as a whole by a distance that keeps its shown child in
// view and brings one that was left out into it: the kept screen must not take the list over moved, and draws the
// child that came into view.
TEST_F(KeptDrawingTest, AListMovedAsAWholeDrawsTheChildThatItsMoveBringsIntoView)
{
    constexpr double LIST_TOP = 100;
    constexpr double CHILD_SIZE = 20;
    constexpr double LEFT_OUT_ABOVE = -150; // from the list's top: above the clip, until the list moves down
    constexpr double FARTHER = -30;         // each of the rest lies farther up
    constexpr double MOVE = 60;
    both([&](Side& side) {
        const auto clip =
            Create<Frame>({prop::Size = {0, 300, 0, 200}, prop::Clips = true, prop::Parent = side.play.client.root});
        const auto list = Create<Frame>({prop::Name = "List", prop::Position = {0, 0, 0, LIST_TOP},
                                         prop::Size = {0, 100, 0, CHILD_SIZE}, prop::Parent = clip});
        for (int child = 0; child < ROWS; ++child) {
            const double top = child == 0 ? 0 : LEFT_OUT_ABOVE + FARTHER * (child - 1);
            Create<Frame>({prop::Name = "child" + std::to_string(child), prop::Position = {0, 0, 0, top},
                           prop::Size = {0, CHILD_SIZE, 0, CHILD_SIZE}, prop::Parent = list});
        }
        side.objects.push_back(list);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    both([&](Side& side) {
        side.objects.back()->Position = {0, 0, 0, LIST_TOP + MOVE};
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(1));
}

// A row moved as a whole whose label's lines run on below the label's box: the boxes stay inside the clip, but the
// last line comes to lie outside it, so the row cannot be drawn moved as one block, and each of its objects is drawn
// moved or afresh on its own.
TEST_F(KeptDrawingTest, ARowWhoseTextRunsPastItsBoxOutOfTheClipIsDrawnObjectByObject)
{
    constexpr double ROW_TOP = 100;
    constexpr double LINE_HEIGHT = 20;
    constexpr double DOWN = 45; // the fourth line, from 60 below the row's top to 80, then lies below the clip
    both([&](Side& side) {
        const auto clip =
            Create<Frame>({prop::Size = {0, 300, 0, 200}, prop::Clips = true, prop::Parent = side.play.client.root});
        const auto row = Create<Frame>({prop::Name = "Row", prop::Position = {0, 0, 0, ROW_TOP},
                                        prop::Size = {0, 200, 0, 10}, prop::Parent = clip});
        Create<TextLabel>({prop::Name = "Lines", prop::Text = "one\ntwo\nthree\nfour", prop::FontSize = LINE_HEIGHT,
                           prop::TextAlignY = AlignY::Top, prop::Size = {0, 100, 0, 4}, prop::Parent = row});
        side.objects.push_back(row);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    for (const double down : {DOWN, 0.0, DOWN}) {
        both([&](Side& side) {
            side.objects.back()->Position = {0, 0, 0, ROW_TOP + down};
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(1));
    }
}

// A row that clips its label, moved from inside the clip to across its bottom edge, and on: it and what it clips are cut
// by the clip it moves into, and what leaves the clip altogether is left out. Beside it, a frame that clips as much as
// the clip around it, and is moved as much.
TEST_F(KeptDrawingTest, ARowMovedAcrossTheEdgeOfItsClipIsCutAsWorkedOutAfresh)
{
    constexpr double ROW_TOP = 150;
    constexpr std::array DOWNS{15.0, 32.0, 0.0, 44.0, 49.0, 0.0, 15.0};
    both([&](Side& side) {
        const auto clip =
            Create<Frame>({prop::Size = {0, 300, 0, 200}, prop::Clips = true, prop::Parent = side.play.client.root});
        const auto whole = Create<Frame>({prop::Name = "Whole", prop::Size = {1, 0, 1, 0}, prop::Clips = true,
                                          prop::BackgroundTransparency = 1, prop::Parent = clip});
        Create<Frame>({prop::Name = "Top", prop::Position = {0, 10, 0, 0}, prop::Size = {0, 50, 0, 20},
                       prop::Parent = whole});
        side.objects.push_back(whole);
        const auto row = Create<Frame>({prop::Name = "Row", prop::Position = {0, 0, 0, ROW_TOP},
                                        prop::Size = {0, 200, 0, 30}, prop::Parent = clip});
        const auto inside = Create<Frame>({prop::Name = "Inside", prop::Position = {0, 5, 0, 5},
                                           prop::Size = {0, 150, 0, 20}, prop::Clips = true, prop::Parent = row});
        Create<TextLabel>({prop::Name = "Name", prop::Text = "name", prop::FontSize = 16,
                           prop::Size = {0, 100, 0, 16}, prop::Position = {0, 4, 0, 2}, prop::Parent = inside});
        Create<Frame>({prop::Name = "Low", prop::Position = {0, 120, 0, 15}, prop::Size = {0, 10, 0, 10},
                       prop::Parent = inside});
        Create<TextBox>({prop::Name = "Box", prop::Text = "box", prop::FontSize = 16, prop::Position = {0, 160, 0, 10},
                         prop::Size = {0, 30, 0, 16}, prop::Parent = row});
        side.objects.push_back(row);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    for (const double down : DOWNS) {
        both([&](Side& side) {
            side.objects[0]->Position = {0, 0, 0, down};
            side.objects[1]->Position = {0, 0, 0, ROW_TOP + down};
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(1)) << down;
        ASSERT_NO_FATAL_FAILURE(checkHitsAcross(1)) << down;
    }
}

// Turned subtrees: one changed each frame and so placed afresh before a second that is kept, in which a turn and its
// opposite leave a box that is not turned but shifted, and that box moving there and back. What is kept of a turn
// must stay the kept entry's own, and a kept move must carry its corner along.
TEST_F(KeptDrawingTest, TurnedSubtreesThatAreKeptOrMovedAreHitAndDrawnAsWorkedOutAfresh)
{
    both([](Side& side) {
        const Ref<Object> root = side.play.client.root;
        side.objects.push_back(Create<Frame>({prop::Name = "changing", prop::Position = {0, 40, 0, 40},
                                              prop::Size = {0, 120, 0, 50}, prop::Rotation = 30, prop::Parent = root}));
        const auto turned = Create<Frame>({prop::Name = "turned", prop::Position = {0, 280, 0, 150},
                                           prop::Size = {0, 160, 0, 60}, prop::Rotation = 45, prop::Parent = root});
        Create<Frame>({prop::Name = "inside", prop::Position = {0, 10, 0, 5}, prop::Size = {0, 40, 0, 14},
                       prop::Parent = turned});
        const auto back = Create<Frame>({prop::Name = "back", prop::Position = {0, 60, 0, 20},
                                         prop::Size = {0, 80, 0, 30}, prop::Rotation = -45, prop::Parent = turned});
        side.objects.push_back(
            Create<Frame>({prop::Name = "moving", prop::Size = {0, 30, 0, 20}, prop::Parent = back}));
        Create<Frame>({prop::Name = "carried", prop::Position = {0, 5, 0, 5}, prop::Size = {0, 10, 0, 8},
                       prop::Parent = side.objects.back()});
        side.play.step();
    });
    for (int frame = 0; frame < 6; ++frame) {
        both([&](Side& side) {
            side.objects[0]->Position = {0, 40.0 + frame, 0, 40};
            side.objects[1]->Position = {0, frame % 2 == 0 ? 0.0 : 25.0, 0, frame % 2 == 0 ? 0.0 : 12.0};
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(frame));
        ASSERT_NO_FATAL_FAILURE(checkHitsAcross(frame));
    }
}

} // namespace
} // namespace quelmar::test
