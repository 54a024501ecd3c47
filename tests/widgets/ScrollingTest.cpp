#include "widgets/WidgetTest.h"

namespace quelmar::test {
namespace {

// A frame of 238 px, whose track is 200 px long, over content twice as tall.
class TrueScrollTest : public WidgetTest {
protected:
    TrueScrollTest()
    {
        Set(script([&] { return gui.CreateTrueScrollingFrame().scrollingFrame; }), {content, prop::Parent = holder});
        play.step();
    }

    bool flag(const char* name) const { return play.get<BoolValue>(name)->Value; }
    double scrolled() const { return -content->Position->Y.Offset; }

    const Ref<Frame> holder = box(200, 238);
    const Ref<Frame> content = Create<Frame>({prop::Size = {0, 100, 0, 476}});
};

class PagedScrollTest : public WidgetTest {
protected:
    void build(const char* style, int count, Vec2 item, Vec2 room, const Ref<QmrGui::OrderList>& order = nullptr)
    {
        paged = script([&] { return gui.CreateScrollingFrame(order, style); });
        for (const auto& name : numbered(count))
            Create<Frame>({prop::Name = name, prop::Size = Dim2::pixels(item), prop::Parent = paged.frame});
        Set(box(room.X, room.Y), {paged.frame, Set(paged.scrollUpButton, {prop::Position = {1, 0, 0, 0}}),
                                  Set(paged.scrollDownButton, {prop::Position = {1, 20, 0, 0}}),
                                  Set(paged.scrollbar, {prop::Position = {1, 40, 0, 0}})});
        play.step();
    }

    std::string shown() const
    {
        std::string names;
        for (const auto& item : paged.frame->children<Frame>())
            names += item->Visible ? item->Name.get() + " " : "";
        return names;
    }

    void dragHandleTo(double y)
    {
        play.press("ScrollDrag");
        play.move({50, y});
        play.release({50, y});
    }

    widgets::PagedScrollingFrame paged;
};

TEST_F(TrueScrollTest, AClickStepsOnceAndAHoldRepeatsUntilTheReleaseAnywhere)
{
    EXPECT_EQ(play.get("ScrollBar")->AbsoluteSize->Y, 100);
    holder->Position = {0, 100, 0, 160}; // moving the frame must not upset the measured content
    play.click("ScrollDownButton");
    play.wait(0.4);
    EXPECT_NEAR(scrolled(), 7 * 2.38, 1e-6);

    play.press("ScrollDownButton");
    play.wait(0.35);
    play.release({900, 50});
    play.wait(0.3);
    EXPECT_NEAR(scrolled(), 4 * 7 * 2.38, 1e-6);
    EXPECT_FALSE(play.find("mouseDrag"));
}

TEST_F(TrueScrollTest, DraggingTheThumbSetsTheFlags)
{
    play.press("ScrollBar");
    play.move({50, 700});
    EXPECT_EQ(scrolled(), 238);
    EXPECT_TRUE(flag("ScrollBottom"));
    play.move({50, 219});
    EXPECT_EQ(scrolled(), 119);
    EXPECT_FALSE(flag("ScrollBottom") || flag("scrollUp"));
    play.move({50, 0});
    EXPECT_TRUE(flag("scrollUp"));

    content->Size = {};
    play.step();
    EXPECT_FALSE(play.find("mouseDrag"));
}

TEST_F(TrueScrollTest, ANearlyFullThumbShowsTheBottomAndStaysWhileTheReachDoesNot)
{
    play.press("ScrollBar");
    play.move({50, 169 + 99.4}); // the thumb at 0.994 of its travel
    EXPECT_EQ(scrolled(), 238);
    content->Size = {0, 150, 0, 476};
    play.step();
    play.step();
    EXPECT_NEAR(play.get("ScrollBar")->Position->Y.Scale, 0.497, 1e-9);
    play.release({50, 300});
}

TEST_F(TrueScrollTest, TheArrowsAndTheGripAreDrawn)
{
    const auto isLine = [](const auto& item) { return item.rect.size().Y == 1; };
    EXPECT_EQ(std::ranges::count_if(play.client.screen.drawList().items, isLine), 6 + 6 + 3);
}

TEST_F(TrueScrollTest, ContentThatFitsGoesToTheTopAndHidesTheControls)
{
    Set(content, {prop::Position = {0, 0, 0, -90}, prop::Size = {0, 100, 0, 100}});
    play.step();
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(play.isOnScreen("ScrollBar") || play.isOnScreen("ScrollUpButton"));
}

TEST_F(PagedScrollTest, AListStepsPagesAndFillsFromItsEnd)
{
    build("simple", 10, {100, 30}, {100, 100});
    EXPECT_EQ(shown(), "1 2 3 ");
    EXPECT_FALSE(paged.scrollUpButton->Active);
    EXPECT_EQ(play.get("ScrollDrag")->AbsoluteSize->Y, 18.75);
    play.click(paged.scrollDownButton);
    EXPECT_EQ(shown(), "2 3 4 ");

    play.press({249, 180});
    play.wait(1);
    play.release({249, 180});
    EXPECT_EQ(shown(), "5 6 7 ");

    dragHandleTo(700);
    EXPECT_EQ(shown(), "8 9 10 ");
    EXPECT_FALSE(paged.scrollDownButton->Active);
}

TEST_F(PagedScrollTest, AGridIsCentredAndMovesByWholeRows)
{
    build("grid", 20, {100, 100}, {350, 250});
    EXPECT_EQ(shown(), "1 2 3 4 5 6 ");
    EXPECT_EQ(play.get("5")->Position, Dim2(0, 125, 0, 125));
    play.click(paged.scrollDownButton);
    EXPECT_EQ(shown(), "4 5 6 7 8 9 ");
    dragHandleTo(700);
    EXPECT_EQ(shown(), "16 17 18 19 20 ");
    dragHandleTo(0);
    EXPECT_EQ(shown(), "1 2 3 4 5 6 ");
}

TEST_F(PagedScrollTest, AnOrderListPicksAndOrdersTheItemsAndEmptySizesDoNoHarm)
{
    const auto order = std::make_shared<QmrGui::OrderList>();
    build("simple", 3, {100, 30}, {100, 40}, order);
    *order = {Create<Frame>(), play.get("3"), play.get("1")};
    paged.recalculate();
    play.step();
    EXPECT_EQ(shown(), "2 3 ");

    build("grid", 2, {}, {});
    EXPECT_EQ(shown(), "1 2 ");
}

} // namespace
} // namespace quelmar::test
