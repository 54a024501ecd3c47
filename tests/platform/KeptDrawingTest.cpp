#include "local/steps/TreeReport.h"
#include "support/TwoScreens.h"
#include "support/Play.h"

#include <random>

namespace quelmar::test {
namespace {

constexpr int FRAMES = 800;
constexpr int ROWS = 40; // enough for a node to keep its children's places in a list of its own
constexpr int MOST_OBJECTS = 220;
constexpr double ROW_HEIGHT = 24;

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
class KeptDrawingTest : public TwoScreens<Side> {
protected:
    KeptDrawingTest() : TwoScreens(7) {}

    double length(double most) { return std::uniform_real_distribution(-most / 4, most)(random); }

    // A frame of 300 by 200 that clips, at the corner of the side's root.
    static Ref<Frame> makeClip(Side& side)
    {
        return Create<Frame>({prop::Size = {0, 300, 0, 200}, prop::Clips = true, prop::Parent = side.play.client.root});
    }

    // Moves the last object of each side there, and draws a frame.
    void moveLast(const Dim2& position)
    {
        both([&](Side& side) {
            side.objects.back()->Position = position;
            side.play.step();
        });
    }

    void makeStartingTree();
    void make(int parent);
    void changeOne();
    void checkFrame(int frame);
    void checkHitsAcross(int frame);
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
        const auto clip = makeClip(side);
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
    moveLast({0, 0, 0, LIST_TOP + MOVE});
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
        const auto clip = makeClip(side);
        const auto row = Create<Frame>({prop::Name = "Row", prop::Position = {0, 0, 0, ROW_TOP},
                                        prop::Size = {0, 200, 0, 10}, prop::Parent = clip});
        Create<TextLabel>({prop::Name = "Lines", prop::Text = "one\ntwo\nthree\nfour", prop::FontSize = LINE_HEIGHT,
                           prop::TextAlignY = AlignY::Top, prop::Size = {0, 100, 0, 4}, prop::Parent = row});
        side.objects.push_back(row);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    for (const double down : {DOWN, 0.0, DOWN}) {
        moveLast({0, 0, 0, ROW_TOP + down});
        ASSERT_NO_FATAL_FAILURE(checkFrame(1));
    }
}

// A label whose last line lies below the clip, while only a mark inside it changes: it draws what it drew, and still
// counts as having left that line out, so that moving its row up draws the line as worked out afresh.
TEST_F(KeptDrawingTest, ALabelThatDrawsAsBeforeWhileItsChildChangesStillCountsTheLineThatItLeftOut)
{
    constexpr double ROW_TOP = 170; // the lines from 170 to 230, and the clip's bottom at 200
    constexpr double UP = 40;
    both([&](Side& side) {
        const auto clip = makeClip(side);
        const auto row = Create<Frame>({prop::Name = "Row", prop::Position = {0, 0, 0, ROW_TOP},
                                        prop::Size = {0, 200, 0, 20}, prop::Parent = clip});
        const auto lines = Create<TextLabel>({prop::Name = "Lines", prop::Text = "one\ntwo\nthree", prop::FontSize = 20,
                                              prop::TextAlignY = AlignY::Top, prop::Size = {0, 100, 0, 20},
                                              prop::Parent = row});
        side.objects.push_back(Create<Frame>({prop::Name = "Mark", prop::Position = {0, 80, 0, 5},
                                              prop::Size = {0, 10, 0, 10}, prop::Parent = lines}));
        side.objects.push_back(row);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    both([&](Side& side) {
        side.objects[0]->BackgroundColor = Color::rgb(200, 40, 40);
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(1));
    moveLast({0, 0, 0, ROW_TOP - UP});
    ASSERT_NO_FATAL_FAILURE(checkFrame(2));
}

// A row that clips its label, moved from inside the clip to across its bottom edge, and on: it and what it clips are cut
// by the clip it moves into, and what leaves the clip altogether is left out. Beside it, a frame that clips as much as
// the clip around it, and is moved as much.
TEST_F(KeptDrawingTest, ARowMovedAcrossTheEdgeOfItsClipIsCutAsWorkedOutAfresh)
{
    constexpr double ROW_TOP = 150;
    constexpr std::array DOWNS{15.0, 32.0, 0.0, 44.0, 49.0, 0.0, 15.0};
    both([&](Side& side) {
        const auto clip = makeClip(side);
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

// A row that clips, moved from inside its clip to where it only touches the clip's edge: what it clips is left with no
// room at all, and is neither drawn nor placed, though the row's own box still touches the clip. Its child lies at its
// top, at its left, or just above it, touching it, so that the child itself moves within the clip; a row that scrolls,
// with no child, loses its bar.
TEST_F(KeptDrawingTest, ARowMovedOntoTheEdgeOfItsClipDrawsNothingOfWhatItClips)
{
    constexpr double CLIP_WIDTH = 300;
    constexpr double CLIP_HEIGHT = 200;
    constexpr double ROW_WIDTH = 200;
    struct Case {
        const char* name;
        bool scrolls;
        Dim2 childPosition;
        Dim2 moved; // the row's position once moved
    };
    const std::array cases{
        Case{"top on the bottom edge", false, {0, 0, 0, 0}, {0, 20, 0, CLIP_HEIGHT}},
        Case{"left on the right edge", false, {0, 0, 0, 0}, {0, CLIP_WIDTH, 0, 100}},
        Case{"child above, row on the bottom edge", false, {0, 0, 0, -10}, {0, 20, 0, CLIP_HEIGHT}},
        Case{"bar on the left edge", true, {0, 0, 0, 0}, {0, -ROW_WIDTH, 0, 100}},
    };
    for (const Case& each : cases) {
        both([&](Side& side) {
            side.objects.clear();
            side.play.client.root->destroyChildren();
            const auto clip = Create<Frame>({prop::Size = {0, CLIP_WIDTH, 0, CLIP_HEIGHT}, prop::Clips = true,
                                             prop::Parent = side.play.client.root});
            const Ref<GuiObject> row = each.scrolls ? Ref<GuiObject>(Create<ScrollingFrame>({}))
                                                    : Ref<GuiObject>(Create<Frame>({prop::Clips = true}));
            row->Name = "Row";
            row->Position = {0, 20, 0, 100};
            row->Size = {0, ROW_WIDTH, 0, 30};
            row->Parent = clip;
            if (!each.scrolls) {
                Create<Frame>({prop::Name = "Child", prop::Position = each.childPosition, prop::Size = {0, 50, 0, 10},
                               prop::Parent = row});
            }
            side.objects.push_back(row);
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(0)) << each.name;
        both([&](Side& side) {
            side.objects[0]->Position = each.moved;
            side.play.step();
        });
        EXPECT_NO_FATAL_FAILURE(checkFrame(1)) << each.name;
    }
}

// A label moved from inside the clip to just outside its left edge, its box touching the edge and no more, with its
// text set against its right side. The box, moved, is the box placed afresh, but the text's right end is a sum of other
// terms: moved, it lies on the edge, and placed afresh a rounding short of it, so that only the kept screen draws it.
TEST_F(KeptDrawingTest, ALabelMovedToTouchTheEdgeOfItsClipDrawsItsTextAsWorkedOutAfresh)
{
    constexpr int FONT_SIZE = 8; // a line 12 high, each letter 4.8 wide
    struct Case {
        const char* name;
        const char* text;
        double width; // of the label
        double left;  // where it lies before the move
    };
    const std::array cases{
        Case{"one letter", "a", 36.9, 40.1},
        Case{"two letters", "ab", 73.7, 54.8},
    };
    for (const Case& each : cases) {
        both([&](Side& side) {
            side.objects.clear();
            side.play.client.root->destroyChildren();
            const auto clip = makeClip(side);
            side.objects.push_back(Create<TextLabel>(
                {prop::Name = "Label", prop::Text = each.text, prop::FontSize = FONT_SIZE,
                 prop::TextAlignX = AlignX::Right, prop::Position = {0, each.left, 0, 50},
                 prop::Size = {0, each.width, 0, FONT_SIZE}, prop::Parent = clip}));
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(0)) << each.name;
        moveLast({0, -each.width, 0, 50});
        EXPECT_NO_FATAL_FAILURE(checkFrame(1)) << each.name;
    }
}

// A row moved so that the last line of its label, which runs on below the label's box, comes to lie on the bottom edge
// of the clip while the box lies well inside it. Moved, the line's top is the clip's bottom and touches it; placed
// afresh, it lies a rounding below and is left out. The places are ones at which the two sums round apart.
TEST_F(KeptDrawingTest, ALineBelowItsBoxMovedOntoTheEdgeOfItsClipIsDrawnAsWorkedOutAfresh)
{
    struct Case {
        double clipTop;
        double clipHeight;
        double rowTop;
        double labelTop;
        double movedTop; // puts the last line's top on the clip's bottom
    };
    const std::array cases{
        Case{40.162707244640416, 200.58744536862537, 100.05082799069189, 3.747972895189335, 151.83947247343605},
        Case{40.636798627334421, 200.90871063420732, 140.31756014990873, 3.6512557257346003, 152.25745490847274},
    };
    for (const Case& each : cases) {
        both([&](Side& side) {
            side.objects.clear();
            side.play.client.root->destroyChildren();
            const auto clip = Create<Frame>({prop::Position = {0, 50, 0, each.clipTop},
                                             prop::Size = {0, 300, 0, each.clipHeight}, prop::Clips = true,
                                             prop::Parent = side.play.client.root});
            const auto row = Create<Frame>({prop::Name = "Row", prop::Position = {0, 10, 0, each.rowTop},
                                            prop::Size = {0, 120, 0, 20}, prop::Parent = clip});
            Create<TextLabel>({prop::Name = "Lines", prop::Text = "one\ntwo\nthree\nfour", prop::FontSize = 10,
                               prop::TextAlignY = AlignY::Top, prop::BackgroundTransparency = 1,
                               prop::Position = {0, 4, 0, each.labelTop}, prop::Size = {0, 40, 0, 6},
                               prop::Parent = row});
            side.objects.push_back(row);
            side.play.step();
        });
        ASSERT_NO_FATAL_FAILURE(checkFrame(0)) << each.rowTop;
        moveLast({0, 10, 0, each.movedTop});
        EXPECT_NO_FATAL_FAILURE(checkFrame(1)) << each.rowTop;
    }
}

// What each object reads back, on either side: sizes worked out as they are kept against sizes worked out afresh.
void expectSameLayout(const Side& kept, const Side& fresh, const std::string& where)
{
    ASSERT_EQ(kept.objects.size(), fresh.objects.size());
    for (std::size_t index = 0; index < kept.objects.size(); ++index) {
        const GuiObject& one = *kept.objects[index];
        const GuiObject& other = *fresh.objects[index];
        ASSERT_EQ(one.AbsoluteSize.get(), other.AbsoluteSize.get())
            << where << ", object " << index << " " << one.Name.get() << " " << one.className() << " in "
            << one.Parent->Name.get() << " " << one.Parent->className();
        const Vec2 a = one.AbsolutePosition.get();
        const Vec2 b = other.AbsolutePosition.get();
        ASSERT_TRUE(isNear(a.X, b.X) && isNear(a.Y, b.Y)) << where << ", object " << index;
        if (const auto* text = dynamic_cast<const TextObject*>(&one)) {
            ASSERT_EQ(text->TextBounds.get(), dynamic_cast<const TextObject&>(other).TextBounds.get())
                << where << ", object " << index;
        }
    }
}

// What the objects under the side's root read straight after the writes so far, against a copy of that tree that has
// worked out nothing yet.
void expectLayoutAsACopyReadsIt(Side& side, const std::string& where)
{
    const auto copy = clone(Ref<ScreenGui>(side.play.client.root));
    copy->Parent = side.screen.coreGui;
    // A copy's canvas position was kept within its canvas while the copy had no size yet.
    const auto scroll = [&](const auto& self, const GuiNode& one, GuiNode& other) -> void {
        if (const auto* frame = dynamic_cast<const ScrollingFrame*>(&one))
            dynamic_cast<ScrollingFrame&>(other).CanvasPosition = frame->CanvasPosition.get();
        for (std::size_t index = 0; index < one.guiChildren().size(); ++index)
            self(self, *one.guiChildren()[index], *other.guiChildren()[index]);
    };
    scroll(scroll, *side.play.client.root, *copy);
    const auto compare = [&](const auto& self, const GuiNode& one, const GuiNode& other) -> void {
        ASSERT_EQ(one.guiChildren().size(), other.guiChildren().size()) << where;
        const std::string name = one.Name.get();
        ASSERT_EQ(one.AbsoluteSize.get(), other.AbsoluteSize.get()) << where << ", " << name;
        ASSERT_EQ(one.AbsolutePosition.get(), other.AbsolutePosition.get()) << where << ", " << name;
        if (const auto* text = dynamic_cast<const TextObject*>(&one)) {
            ASSERT_EQ(text->TextBounds.get(), dynamic_cast<const TextObject&>(other).TextBounds.get())
                << where << ", " << name;
        }
        for (std::size_t index = 0; index < one.guiChildren().size(); ++index)
            ASSERT_NO_FATAL_FAILURE(self(self, *one.guiChildren()[index], *other.guiChildren()[index]));
    };
    compare(compare, *side.play.client.root, *copy);
    copy->destroy();
}

// Sizes that are shares of either length, written many times a frame, skins that inset children, canvases that
// change with the sizes, moves across the window's edges: what is kept reads and draws as what is worked out afresh.
TEST_F(KeptDrawingTest, ManySizeWritesAFrameReadAndDrawAsWorkedOutAfresh)
{
    for (unsigned seed : {1u, 3u}) {
        random.seed(seed);
        kept.objects.clear();
        fresh.objects.clear();
        both([](Side& side) {
            side.play.client.root->destroyChildren();
            side.second->destroyChildren();
        });
        // Whole pixels, so that sums come out the same in any order.
        const auto whole = [&](double most) { return std::round(length(most)); };
        const auto dim = [&]() -> Dim2 {
            const double choices[] = {0.0, 0.0, 0.5, 1.0};
            return {choices[pick(4)], whole(160), choices[pick(4)], whole(60)};
        };
        for (int made = 0; made < 60; ++made) {
            const int parent = pick(static_cast<int>(kept.objects.size()) + 1) - 1;
            const int kind = pick(5);
            const Dim2 size = dim();
            const Dim2 position{chance(20) ? 0.5 : 0.0, whole(200), chance(20) ? 0.5 : 0.0, whole(120)};
            const bool clips = chance(40);
            const auto skin = static_cast<Skin>(chance(30) ? pick(9) : 0);
            const Dim2 canvas = dim();
            both([&](Side& side) {
                Ref<GuiObject> object;
                if (kind == 0)
                    object = Create<Frame>({});
                else if (kind == 1)
                    object = Create<ScrollingFrame>({prop::CanvasSize = canvas});
                else if (kind == 2)
                    object = Create<TextBox>({prop::Text = "a box of text", prop::FontSize = 10});
                else
                    object = Create<TextLabel>({prop::Text = "some words to wrap", prop::FontSize = 10,
                                                prop::TextWrapped = kind == 3, prop::TextScaled = kind == 4});
                object->Size = size;
                object->Position = position;
                object->Clips = clips;
                object->Skin = skin;
                object->Name = "object" + std::to_string(side.objects.size());
                object->Parent =
                    parent >= 0 ? Ref<Object>(side.objects[static_cast<std::size_t>(parent)]) : side.play.client.root;
                side.objects.push_back(object);
            });
        }
        both([](Side& side) { side.play.step(); });
        ASSERT_NO_FATAL_FAILURE(checkFrame(0));
        for (int frame = 1; frame < 200; ++frame) {
            for (int changes = pick(6); changes > 0; --changes) {
                const auto at = static_cast<std::size_t>(pick(static_cast<int>(kept.objects.size())));
                const auto object = [&](Side& side) -> GuiObject& { return *side.objects[at]; };
                switch (pick(9)) {
                case 0:
                case 1: {
                    // A run of writes, each read back now and then.
                    for (int write = pick(9); write > 0; --write) {
                        const Dim2 size = dim();
                        const bool reads = chance(30);
                        const auto readAt = static_cast<std::size_t>(pick(static_cast<int>(kept.objects.size())));
                        both([&](Side& side) {
                            object(side).Size = size;
                            if (reads)
                                (void)side.objects[readAt]->AbsoluteSize.get();
                        });
                    }
                    if (chance(30)) {
                        ASSERT_NO_FATAL_FAILURE(expectLayoutAsACopyReadsIt(
                            kept, "seed " + std::to_string(seed) + ", in frame " + std::to_string(frame)));
                    }
                    break;
                }
                case 2: {
                    const auto skin = static_cast<Skin>(pick(9));
                    both([&](Side& side) { object(side).Skin = skin; });
                    break;
                }
                case 3: {
                    const Dim2 canvas = dim();
                    const Dim2 size = dim();
                    const Vec2 scrolled{whole(300), whole(300)};
                    both([&](Side& side) {
                        if (const auto frame = as<ScrollingFrame>(side.objects[at])) {
                            frame->CanvasSize = canvas;
                            frame->Size = size;
                            frame->CanvasPosition = scrolled;
                        }
                    });
                    break;
                }
                case 4: {
                    const Dim2 place{chance(20) ? 0.5 : 0.0, whole(300), chance(20) ? 0.5 : 0.0, whole(300)};
                    both([&](Side& side) { object(side).Position = place; });
                    break;
                }
                case 5: {
                    const auto to = static_cast<std::size_t>(pick(static_cast<int>(kept.objects.size())));
                    const Dim2 size = dim();
                    both([&](Side& side) {
                        GuiObject& parent = *side.objects[to];
                        parent.Size = size;
                        if (&parent != &object(side) && !parent.isDescendantOf(object(side)))
                            object(side).Parent = side.objects[to];
                        parent.Size = size * 0.5;
                    });
                    break;
                }
                case 6: {
                    const Vec2 window{500.0 + pick(4) * 50, 350.0 + pick(4) * 50};
                    const Inset inset{whole(40), whole(40), whole(40), whole(40)};
                    both([&](Side& side) {
                        side.screen.resize(window);
                        side.screen.setInset(inset);
                    });
                    break;
                }
                case 7: both([&](Side& side) { object(side).Clips = !object(side).Clips; }); break;
                default: {
                    const std::string text = chance(50) ? "x" : "a much longer text that overflows its box";
                    both([&](Side& side) {
                        if (const auto label = as<TextObject>(side.objects[at]))
                            label->Text = text;
                    });
                    break;
                }
                }
            }
            if (chance(20)) {
                both([&](Side& side) {
                    ASSERT_NO_FATAL_FAILURE(expectLayoutAsACopyReadsIt(
                        side, "seed " + std::to_string(seed) + ", before frame " + std::to_string(frame)));
                });
            }
            both([](Side& side) { side.play.step(); });
            both([](Side& side) { (void)side.screen.drawList(); });
            ASSERT_NO_FATAL_FAILURE(
                expectSameLayout(kept, fresh, "seed " + std::to_string(seed) + ", frame " + std::to_string(frame)));
            ASSERT_NO_FATAL_FAILURE(checkFrame(frame)) << "seed " << seed;
        }
    }
}

// Rows that hold clipping frames, scrolling frames, boxes of text and texts that run past their boxes, moved in whole
// pixels to and fro across each edge of the clip that holds them, now and then with the clip itself or the window's
// inset moving too.
TEST_F(KeptDrawingTest, RowsMovedToAndFroAcrossEachEdgeOfTheirClipDrawAsWorkedOutAfresh)
{
    constexpr int ROW_COUNT = 12;
    const auto whole = [&](double low, double high) {
        return std::round(std::uniform_real_distribution(low, high)(random));
    };
    for (unsigned seed : {1u, 5u}) {
        random.seed(seed);
        both([](Side& side) {
            side.objects.clear();
            side.play.client.root->destroyChildren();
        });
        both([](Side& side) {
            side.objects.push_back(
                Create<Frame>({prop::Name = "Clip", prop::Position = {0, 150, 0, 100}, prop::Size = {0, 300, 0, 200},
                               prop::Clips = true, prop::Parent = side.play.client.root}));
        });
        for (int row = 0; row < ROW_COUNT; ++row) {
            const int kind = pick(4);
            const Dim2 place{0, whole(0, 200), 0, whole(0, 170)};
            const bool rowClips = chance(60);
            const bool innerClips = chance(60);
            const double innerTop = whole(-8, 20);
            both([&](Side& side) {
                const std::string name = "row" + std::to_string(row);
                const auto made = Create<Frame>({prop::Name = name, prop::Position = place, prop::Size = {0, 80, 0, 24},
                                                 prop::Clips = rowClips, prop::Parent = side.objects[0]});
                const auto inner =
                    Create<Frame>({prop::Name = name + "inner", prop::Position = {0, 4, 0, innerTop},
                                   prop::Size = {0, 60, 0, 14}, prop::Clips = innerClips, prop::Parent = made});
                if (kind == 0)
                    Create<TextLabel>({prop::Name = name + "text", prop::Text = "one\ntwo\nthree", prop::FontSize = 10,
                                       prop::TextAlignY = AlignY::Top, prop::Size = {0, 30, 0, 4},
                                       prop::Parent = inner});
                else if (kind == 1)
                    Create<TextBox>({prop::Name = name + "box", prop::Text = "a text wider than its box",
                                     prop::FontSize = 10, prop::Size = {0, 40, 0, 12}, prop::Parent = inner});
                else if (kind == 2)
                    Create<ScrollingFrame>({prop::Name = name + "scroll", prop::Size = {0, 50, 0, 12},
                                            prop::BarThickness = 4, prop::Parent = inner});
                else
                    Create<Frame>({prop::Name = name + "low", prop::Position = {0, 10, 0, 20},
                                   prop::Size = {0, 10, 0, 10}, prop::Parent = made});
                side.objects.push_back(made);
            });
        }
        both([](Side& side) { side.play.step(); });
        ASSERT_NO_FATAL_FAILURE(checkFrame(0));
        for (int frame = 1; frame < 300; ++frame) {
            for (int moves = 1 + pick(4); moves > 0; --moves) {
                const auto row = static_cast<std::size_t>(1 + pick(ROW_COUNT));
                const Dim2 place{0, whole(-90, 310), 0, whole(-30, 210)};
                both([&](Side& side) { side.objects[row]->Position = place; });
            }
            if (chance(5)) {
                const Dim2 place{0, whole(100, 200), 0, whole(50, 150)};
                both([&](Side& side) { side.objects[0]->Position = place; });
            }
            if (chance(3)) {
                const Inset inset{whole(0, 60), whole(0, 60), 0, 0};
                both([&](Side& side) { side.screen.setInset(inset); });
            }
            both([](Side& side) { side.play.step(); });
            ASSERT_NO_FATAL_FAILURE(checkFrame(frame)) << "seed " << seed;
            if (frame % 25 == 0) {
                ASSERT_NO_FATAL_FAILURE(checkHitsAcross(frame)) << "seed " << seed;
            }
        }
    }
}

// A list of rows, each holding frames inside frames, whose height is written many times in one frame: that costs
// about what working out the whole list afresh once does, and no more for being written again and again.
TEST_F(KeptDrawingTest, ManyWritesOfASizeInOneFrameCostNoMoreThanWorkingTheListOutAfresh)
{
    constexpr int ROW_COUNT = 50;
    constexpr int DEPTH = 5;
    constexpr int WRITES = 20;
    both([](Side& side) {
        const auto list = Create<Frame>({prop::Size = {0, 300, 0, 20}, prop::Parent = side.play.client.root});
        for (int row = 0; row < ROW_COUNT; ++row) {
            Ref<GuiObject> holder = Create<Frame>(
                {prop::Position = {0, 0, 0, 20.0 * row}, prop::Size = {1, 0, 0, 20}, prop::Parent = list});
            for (int level = 1; level < DEPTH; ++level)
                holder = Create<Frame>({prop::Size = {1, -2, 0, 18}, prop::Parent = holder});
            Create<TextLabel>({prop::Text = "a line", prop::Size = {1, 0, 1, 0}, prop::Parent = holder});
        }
        side.objects.push_back(list);
        side.play.step();
        (void)side.screen.drawList();
    });
    const auto layoutsFor = [](Side& side, int writes) {
        const auto before = side.screen.layoutCount();
        for (int write = writes - 1; write >= 0; --write) // ending at the same height on either side
            side.objects[0]->Size = {0, 300, 0, 21.0 + write};
        (void)side.screen.drawList();
        return side.screen.layoutCount() - before;
    };
    const auto afresh = layoutsFor(fresh, 1);
    EXPECT_LE(layoutsFor(kept, WRITES), afresh + WRITES);
    both([](Side& side) { side.play.step(); });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
}

// A scrolling frame scrolled sideways by a length whose sum with its canvas's width rounds: a child as wide as the
// canvas reads the width that a fresh screen works out.
TEST_F(KeptDrawingTest, AChildAsWideAsACanvasThatScrollsKeepsTheWidthWorkedOutAfresh)
{
    constexpr double CANVAS_WIDTH = 123.45;
    constexpr double SCROLLED = 23.4; // -23.4 + 123.45 - -23.4 is not 123.45
    both([&](Side& side) {
        const auto frame =
            Create<ScrollingFrame>({prop::Size = {0, 100, 0, 100}, prop::CanvasSize = {0, CANVAS_WIDTH, 0, 0},
                                    prop::Parent = side.play.client.root});
        side.objects.push_back(frame);
        side.objects.push_back(Create<Frame>({prop::Size = {1, 0, 0, 10}, prop::Parent = frame}));
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(0));
    both([&](Side& side) {
        as<ScrollingFrame>(side.objects[0])->CanvasPosition = {SCROLLED, 0};
        side.play.step();
    });
    ASSERT_NO_FATAL_FAILURE(checkFrame(1));
    EXPECT_EQ(kept.objects[1]->AbsoluteSize.get(), fresh.objects[1]->AbsoluteSize.get());
}

// Listeners on the sizes below a frame resized many times in one frame hear each new size of what follows the
// length that changed, straight after each write, and nothing of what does not.
TEST_F(KeptDrawingTest, ListenersBelowAFrameResizedManyTimesHearEachSizeAtOnce)
{
    Side& side = kept;
    const auto outer = Create<Frame>({prop::Size = {0, 100, 0, 100}, prop::Parent = side.play.client.root});
    const auto tall = Create<Frame>({prop::Size = {0, 50, 1, 0}, prop::Parent = outer});
    const auto wide = Create<Frame>({prop::Size = {1, 0, 0, 20}, prop::Parent = outer});
    const auto inTall = Create<Frame>({prop::Size = {0.5, 0, 0.5, 0}, prop::Parent = tall});
    const auto inWide = Create<Frame>({prop::Size = {0.5, 0, 0.5, 0}, prop::Parent = wide});
    side.play.step();
    std::vector<Vec2> tallSizes;
    std::vector<Vec2> inTallSizes;
    std::vector<Vec2> inWideSizes;
    Connections listening;
    listening += tall->AbsoluteSize.onChange([&](Vec2 size) { tallSizes.push_back(size); });
    listening += inTall->AbsoluteSize.onChange([&](Vec2 size) { inTallSizes.push_back(size); });
    listening += inWide->AbsoluteSize.onChange([&](Vec2 size) { inWideSizes.push_back(size); });
    std::vector<Vec2> expectedTall;
    std::vector<Vec2> expectedInTall;
    for (int write = 1; write <= 7; ++write) {
        const double height = 100.0 + 10 * write;
        outer->Size = {0, 100, 0, height};
        expectedTall.push_back({50, height});
        expectedInTall.push_back({25, height / 2});
        ASSERT_EQ(inTall->AbsoluteSize.get(), expectedInTall.back()) << write;
    }
    EXPECT_EQ(tallSizes, expectedTall);
    EXPECT_EQ(inTallSizes, expectedInTall);
    EXPECT_TRUE(inWideSizes.empty());
    EXPECT_EQ(inWide->AbsoluteSize.get(), Vec2(50, 10));
}

} // namespace
} // namespace quelmar::test
