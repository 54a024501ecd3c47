/*
 * Drives the older developer console through its named interface objects and checks what is then
 * on screen. The fixture puts a scripted statistics service in place and opens the console before
 * a test body runs. The tests print to a log or fire a reading, let the layout settle and compare
 * texts, sizes and scroll offsets. The last one builds its own session, because its rights check
 * has to fail when the console opens.
 */
#include "Viewer.h"
#include "platform/services/ServerLog.h"

namespace quelmar::test {
namespace {

class OlderConsoleTest : public testing::Test {
protected:
    OlderConsoleTest()
    {
        play.client.services.provide<ServerStatistics>(statistics);
        openConsole(play, play);
    }

    Texts lines() const { return linesIn(play, "TextHolder"); }
    // How far the text's lower edge lies below that of the log box: 0 with the newest line at the
    // bottom, more when scrolled up.
    double offset() const { return play.get("TextHolder")->bounds().Max.Y - play.get("LogBox")->bounds().Max.Y; }
    void settle() { play.wait(0.25); }

    // Declared ahead of play, so it is destroyed after the client that was given it.
    ScriptedStatistics statistics;
    Play play{withFlags({COMMANDS})};
    Log& log = play.client.log;
};

TEST_F(OlderConsoleTest, StaysWhereItWasPut)
{
    drag(play, "DragButton", {40, 30});
    drag(play, "ResizeButton", {-600, -300});
    play.press("CloseButton");
    EXPECT_FALSE(play.isOnScreen("DevConsoleContainer"));
    toggle(play, {true});
    EXPECT_TRUE(play.isOnScreen("DevConsoleContainer"));
    EXPECT_EQ(play.get("DevConsoleContainer")->bounds(), Rect::at({140, 40}, {350, 180}));
}

TEST_F(OlderConsoleTest, FiltersAndWraps)
{
    log.warn("Type failed to learn");
    log.print(std::string(120, 'x'));
    play.click("OptionsButton");
    settle();
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(play.isOnScreen("ScrollBar"));

    play.click("WarningToggleButton");
    settle();
    EXPECT_THAT(lines(), ElementsAre(std::string(120, 'x')));
    EXPECT_EQ(play.get("TextHolder")->AbsoluteSize->Y, 15);
    play.click("WordWrapToggleButton");
    settle();
    // With its 12-character time prefix the line has 132 characters and wraps to three rows of 15;
    // 250 more width brings back one.
    EXPECT_EQ(play.get("TextHolder")->AbsoluteSize->Y, 45);
    drag(play, "ResizeButton", {250, 0});
    settle();
    EXPECT_EQ(play.get("TextHolder")->AbsoluteSize->Y, 15);
}

TEST_F(OlderConsoleTest, ScrollsThroughTheNewestThousandLines)
{
    printNumbers(log, 1, 100);
    settle();
    play.click("ScrollBar/Up");
    play.wheel(1);
    play.click("ScrollBar/Down");
    // An arrow click moves 10 and a wheel notch 20, so up, wheel and down leave 10 + 20 - 10 = 20.
    EXPECT_EQ(offset(), 20);
    log.print("101");
    settle();
    // While scrolled up the view stays on the same lines, so a new line of 15 lengthens the part
    // below: 20 + 15 = 35.
    EXPECT_EQ(offset(), 35);

    play.press("ScrollBar/Up");
    play.wait(0.5);
    // Half a second of holding still gives only the first step, 35 + 10; the fast repeat comes
    // after that.
    EXPECT_EQ(offset(), 45);
    play.wait(0.3);
    play.release({0, 0});
    const double afterHold = offset();
    EXPECT_GT(afterHold, 150);
    // The release left the pointer in the corner, outside the log box, where the wheel scrolls
    // nothing.
    play.wheel(1);
    EXPECT_EQ(offset(), afterHold);

    printNumbers(log, 102, 1001);
    settle();
    drag(play, "ScrollArea/Handle", {0, 400});
    EXPECT_EQ(offset(), 0);
    drag(play, "ScrollArea/Handle", {0, -400});
    EXPECT_EQ(play.get("TextHolder")->AbsolutePosition->Y, play.get("LogBox")->AbsolutePosition->Y);
    // 1001 numbers were printed and 1000 lines are kept, so 1 has dropped out.
    EXPECT_EQ(lines().front(), "2");
}

TEST_F(OlderConsoleTest, ShowsTheServersLogAndRunsCommands)
{
    play.server.log.print("earlier");
    play.wait(1);
    play.click("ServerConsole");
    play.click("CommandBarTextBox");
    enter(play, "join Bob 11");
    settle();
    EXPECT_TRUE(play.world->players->withUserId(11));
    EXPECT_THAT(lines(), ElementsAre("earlier", "> join Bob 11"));
    EXPECT_EQ(play.text("TextHolder/Message"), "08:00:00 -- earlier");
    EXPECT_EQ(play.client.focusedTextBox(), play.get<TextBox>("CommandBarTextBox"));

    play.click("LocalConsole");
    EXPECT_FALSE(play.isOnScreen("CommandBar"));
    EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(OlderConsoleTest, ChartsStatisticsOnlyWhileTheyAreOnScreen)
{
    // Leaves a relayout pending when the tab changes; it must not put log lines among the charts.
    log.print("queues a relayout");
    play.click("ServerStats");
    statistics.Received.fire({{"A", 10}, {"B", -1}, {"C", 0}, {"Jobs", Record()}});
    settle();
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(play.get("TextHolder")->AbsoluteSize->Y, 335);
    EXPECT_EQ(play.get("StatsChartBar")->Position.get(), Dim2(0, 6, 0, 57));

    for (int count = 0; count < 40; ++count)
        statistics.Received.fire({{"A", 5}});
    EXPECT_EQ(play.text("ChartMaxValue"), "Max: 10");
    EXPECT_EQ(play.get("StatsChartBar")->AbsoluteSize->Y, 20);
    // The 10 and forty 5s make 41 readings, and the maximum is still 10. The 42nd pushes the 10
    // out and leaves 5 and 4.
    statistics.Received.fire({{"A", 4}});
    EXPECT_EQ(play.text("ChartMaxValue") + play.text("ChartMinValue") + play.text("ChartValue"),
              "Max: 5Min: 4Current: 4");

    toggle(play);
    EXPECT_FALSE(statistics.isWanted);
    EXPECT_FALSE(play.find("ChartFrame"));
    toggle(play);
    EXPECT_TRUE(statistics.isWanted);
    play.click("LocalConsole");
    EXPECT_FALSE(statistics.isWanted);
}

// The server would answer here, since the viewer is the creator: it is the console that must not ask.
TEST(OlderConsole, AsksForNothingWhenTheRightsCheckFails)
{
    Play play(withFlags({COMMANDS, WEB_CHECK}));
    play.web.answer("canmanage", std::nullopt);
    play.server.log.print("secret");
    int answers = 0;
    play.client.services.get<ServerLog>().Received.connect([&] { ++answers; });
    play.client.services.get<ServerStatistics>().Received.connect([&] { ++answers; });
    openConsole(play, play);

    play.click("ServerConsole");
    EXPECT_FALSE(play.isOnScreen("CommandBar"));
    play.click("ServerStats");
    play.wait(1.2);
    EXPECT_EQ(answers, 0);
}

} // namespace
} // namespace quelmar::test
