/*
 * Drives an open developer console the way its user would and checks its window, logs, command
 * line, statistics and charts. The fixture opens the console on scripted statistics, so a test
 * decides exactly which figures arrive, while log lines are printed to the real client and server
 * logs. Changes show only after a step or a wait, which is why most actions are followed by one.
 * The last test stands outside the fixture because it needs a tablet and other flags.
 */
#include "Viewer.h"

namespace quelmar::test {
namespace {

// The order of the members matters: the statistics are built before the play and outlive it, since
// the console keeps using them, and the log refers into the play, so it has to follow it.
class ConsoleTest : public testing::Test {
protected:
    ConsoleTest()
    {
        // Must come before the console opens, so that the console finds the scripted statistics
        // and not the real ones.
        play.client.services.provide<ServerStatistics>(statistics);
        openConsole(play, play);
    }

    Texts lines() const { return linesIn(play, "LocalLog/Output"); }
    std::vector<Ref<TextLabel>> labels() const { return play.get("LocalLog/Output")->children<TextLabel>(); }
    double bodyTop() const { return play.get("Window/Body")->Position->Y.Offset; }
    // How far the body is taller than its window. The top of the body ranges from minus this
    // value, at the newest line, to 0, at the oldest.
    double overflow() const { return play.get("Window/Body")->AbsoluteSize->Y - play.get("Window")->AbsoluteSize->Y; }

    void openOptions()
    {
        play.click("OptionsButton");
        play.wait(0.6);
    }

    void clickCheckbox(const std::string& group, std::size_t index)
    {
        play.click(play.get("OptionsFrame/" + group)->children<Frame>().at(index));
        play.step();
    }

    // The text must be a JSON object, because its record is dereferenced directly.
    void report(std::string_view json) const { statistics.Received.fire(*decodeJson(json).record()); }

    // Returns the names of the visible menu entries from top to bottom. The map is keyed by the
    // vertical offset, which sorts them by place and not by the order in which they are found.
    Texts listed() const
    {
        std::map<double, std::string> byPlace;
        for (const auto& object : play.user.findAll("SideMenu/NotifyFrame")) {
            if (const auto button = as<GuiObject>(object->Parent.get()); button->isShown())
                byPlace[button->Position->Y.Offset] = button->Name;
        }
        Texts names;
        for (const auto& [y, name] : byPlace)
            names.push_back(name);
        return names;
    }

    ScriptedStatistics statistics;
    Play play{withFlags({NEW_CONSOLE, COMMANDS})};
    Log& log = play.client.log;
};

TEST_F(ConsoleTest, MovesAndResizesWithinBoundsUntilItIsShownAgain)
{
    const auto window = play.get("DeveloperConsole");
    const Rect usual = Rect::at({310, 80}, {660, 380});
    EXPECT_EQ(window->bounds(), usual);
    // Up by 200 from 80 stops at the edge of the screen, 0. The width of 660 - 500 = 160 is raised
    // to the minimum of 300.
    drag(play, "Handle", {50, -200});
    drag(play, "Resize", {-500, 40});
    EXPECT_EQ(window->bounds(), Rect::at({360, 0}, {300, 420}));

    // The handle is still held when the console closes. The later move must not continue that
    // drag, and showing the console again restores its usual bounds.
    play.press("Handle");
    play.key(Key::PadB);
    EXPECT_FALSE(window->Visible);
    EXPECT_FALSE(play.client.actions.isBound("QMRDevConsoleCloseAction"));
    toggle(play);
    play.move({700, 500});
    EXPECT_EQ(window->bounds(), usual);
    play.key(Key::PadB);
    EXPECT_FALSE(window->Visible);
}

TEST_F(ConsoleTest, FadesItsButtonsAndBringsAPointerWhenThereIsNone)
{
    const auto corner = play.get("Exit");
    play.move(corner);
    play.wait(0.3);
    // After the fade the color lies an eighth of the way from the resting grey of 0.1 to 1: 0.1 +
    // 0.125 * 0.9 = 0.2125.
    EXPECT_NEAR(corner->BackgroundColor->R, 1 - 0.875 * 0.9, 1e-9);
    EXPECT_EQ(play.get("Exit/Image")->AbsoluteSize.get(), Vec2(18, 18));
    EXPECT_FALSE(play.find("BackupMouse"));

    play.client.input.MouseIconOverride = MouseIcon::Hidden;
    play.move({100, 90});
    play.wait(0.3);
    EXPECT_EQ(corner->BackgroundColor.get(), Color::grey(0.1));
    // A finished fade leaves no handler behind that would run on every frame.
    EXPECT_FALSE(play.client.RenderStepped.hasHandlers());
    EXPECT_EQ(play.get("BackupMouse")->AbsolutePosition.get(), Vec2(68, 58));
    toggle(play);
    EXPECT_FALSE(play.find("BackupMouse"));
}

TEST_F(ConsoleTest, FiltersByTypeAndByText)
{
    log.print("Door (50%) open");
    log.warn("door stuck");
    log.warn("A Type failed to learn");
    log.error("Type failed to learn");
    openOptions();
    // The warning that begins with "A Type" is missing from the list, while the error without the
    // "A" stays.
    EXPECT_THAT(lines(), ElementsAre("Door (50%) open", "door stuck", "Type failed to learn"));
    EXPECT_EQ(labels()[1]->Text.get(), "08:00:00 -- door stuck");
    EXPECT_EQ(labels()[1]->TextColor.get(), (Color{1, 0.6, 0.4}));

    play.click("ContainsFilter");
    play.type("DOOR");
    EXPECT_THAT(lines(), ElementsAre("Door (50%) open", "door stuck"));
    // This is appended to "DOOR". The bracket and the percent sign match literally, and case makes
    // no difference.
    play.type(" (50%");
    EXPECT_THAT(lines(), ElementsAre("Door (50%) open"));

    clickCheckbox("Log", 0);
    EXPECT_THAT(lines(), IsEmpty());
    // Clicking the filter again clears its text. Plain output stays hidden by its checkbox, so
    // only the warning and the error return.
    play.click("ContainsFilter");
    EXPECT_THAT(lines(), ElementsAre("door stuck", "Type failed to learn"));
}

TEST_F(ConsoleTest, WrapsToTheWindowsWidthInEveryLog)
{
    log.print(std::string(130, 'x'));
    log.print("next");
    play.server.log.print(std::string(130, 'x'));
    openOptions();
    const auto secondTop = [&] { return labels()[1]->Position->Y.Offset; };
    EXPECT_EQ(secondTop(), 1 + 15);
    clickCheckbox("Log", 4);
    // With its time stamp the text takes 3 rows of 15 pixels, and a wrapped line gets 4 more. The
    // wider window below fits it on one row again.
    EXPECT_EQ(secondTop(), 1 + 3 * 15 + 4);
    drag(play, "Resize", {250, 0});
    EXPECT_EQ(secondTop(), 1 + 15);

    play.click("Tab_Server Log");
    play.step(3);
    // A log that is not on show holds no labels.
    EXPECT_THAT(labels(), IsEmpty());
    EXPECT_TRUE(play.get<TextLabel>("ServerLog/Message")->TextWrapped);
}

TEST_F(ConsoleTest, FollowsTheNewestLineUnlessScrolledBack)
{
    printNumbers(log, 1, 80);
    play.step();
    EXPECT_EQ(bodyTop(), -overflow());

    play.move("Window");
    play.wheel(1);
    const double top = bodyTop();
    // One notch goes back by 120/1205 of the overflow, and the position is rounded to a whole
    // pixel.
    EXPECT_EQ(top, -std::floor(overflow() * (1 - 120.0 / 1205)));
    for (int line = 0; line < 20; ++line) {
        log.print("more");
        play.step();
    }
    EXPECT_EQ(bodyTop(), top);
    play.click("Tab_Server Stats");
    play.click("Tab_Local Log");
    EXPECT_EQ(bodyTop(), top);

    drag(play, "Scrollbar/Bar", {0, -400});
    EXPECT_EQ(bodyTop(), 0);
    play.click("Scrollbar/Down");
    EXPECT_LT(bodyTop(), 0);

    // A screen without size must not spoil the scroll position. Should it become NaN, both
    // comparisons below would fail.
    play.client.screen.resize({0, 0});
    play.wheel(1);
    play.client.screen.resize({1280, 720});
    EXPECT_TRUE(bodyTop() <= 0 && bodyTop() >= -overflow());
}

TEST_F(ConsoleTest, AFullLogMeasuresOnlyTheNewLineAndNothingWhileHidden)
{
    // Two more lines than the log keeps, so each further line pushes out an old one.
    printNumbers(log, 1, 2050);
    play.step();
    const auto layoutsFor = [&](const char* line) {
        play.client.screen.drawList();
        const auto before = play.client.screen.layoutCount();
        log.print(line);
        play.step();
        play.client.screen.drawList();
        return play.client.screen.layoutCount() - before;
    };
    EXPECT_LT(layoutsFor("shown"), 5);
    toggle(play);
    EXPECT_EQ(layoutsFor("hidden"), 0);
    toggle(play);

    const Texts kept = lines();
    ASSERT_EQ(kept.size(), 2048);
    // In all 2052 lines are printed and 2048 kept, so 1 to 4 are gone. The line printed while
    // hidden is there as well.
    EXPECT_THAT((Texts{kept[0], kept[2046], kept[2047]}), ElementsAre("5", "shown", "hidden"));
    EXPECT_EQ(labels().front()->Position->Y.Offset, 1);
    EXPECT_THAT(play.drawnTexts(), Contains("08:00:00 -- hidden"));
}

TEST_F(ConsoleTest, RunsCommandsOnTheServer)
{
    play.server.log.warn("earlier");
    const double fullHeight = play.get("Window")->AbsoluteSize->Y;
    play.click("Tab_Server Log");
    EXPECT_EQ(play.get("Window")->AbsoluteSize->Y, fullHeight - 24);
    play.click("TextBoxFrame");
    // This leaves no trace in the output expected below, neither an echo nor an error.
    enter(play, "x");
    enter(play, "join Bob 11");
    enter(play, "fly");
    play.step(3);
    EXPECT_TRUE(play.world->players->withUserId(11));
    EXPECT_THAT(linesIn(play, "ServerLog/Output"),
                ElementsAre("earlier", "> join Bob 11", "> fly", "there is no such step"));

    // The history runs back from the newest command: first "fly", then "join Bob 11".
    play.key(Key::Up);
    play.key(Key::Up);
    EXPECT_EQ(play.text("CommandLine/TextBox"), "join Bob 11");
    play.type(std::string(80, 'x'));
    EXPECT_EQ(play.get("TextBoxFrame")->AbsoluteSize->Y, 2 * 18 + 2);

    play.click("Tab_Local Log");
    EXPECT_FALSE(play.isOnScreen("CommandLine"));
    EXPECT_EQ(play.get("Window")->AbsoluteSize->Y, fullHeight);
}

TEST_F(ConsoleTest, ListsTheStatisticsThatPassTheFilters)
{
    EXPECT_TRUE(statistics.isWanted);
    report(R"({"Scripts": {"Idle": [0, 0], "Busy": [7, 2], "Odd": "text"}, "Ping": 3, "Name": "x"})");
    play.click("Tab_Server Scripts");
    // Entries are sorted by name, and one whose value is not a pair of figures is listed too.
    EXPECT_THAT(listed(), ElementsAre("Busy", "Idle", "Odd"));
    openOptions();
    clickCheckbox("Stats", 0);
    // A report without scripts leaves the known ones in place, so Busy is still listed.
    report(R"({"Ping": 4, "Load": 1})");
    EXPECT_THAT(listed(), ElementsAre("Busy"));

    play.click("Busy");
    EXPECT_THAT(play.drawnTexts(), testing::IsSupersetOf({"Current: 7%", "Current: 2/s"}));
    EXPECT_EQ(play.get("Window/Body")->AbsoluteSize->Y, 268);
    // Idle now passes the filter by its rate alone, at a share of 0. Busy is no longer reported,
    // and its open details vanish with it.
    report(R"({"Scripts": {"Idle": [0, 1]}, "Ping": 4, "Load": 1})");
    EXPECT_THAT(listed(), ElementsAre("Idle"));
    EXPECT_FALSE(play.find("StatsBody"));

    play.click("Tab_Server Stats");
    play.click("ContainsFilter");
    play.type("pi");
    EXPECT_THAT(listed(), ElementsAre("Ping"));
}

TEST_F(ConsoleTest, ALongScriptNameGetsSmallerLettersDownToAFloor)
{
    // Every letter is 0.4 of the size wide, and a label holds 159 pixels.
    const std::string endless(60, 'w');
    // The raw text stops right after an opening quote, and the next piece starts with the closing
    // one, which makes the long name a key.
    report(R"({"Scripts": {"Chatter": [0, 0], "ServerCoreScripts/ServerSocialScript": [0, 0], ")" + endless +
           R"(": [0, 0]}})");
    play.click("Tab_Server Scripts");
    std::map<std::string, int> sizeByName;
    for (const auto& object : play.user.findAll("SideMenu/Label")) {
        const auto label = as<TextLabel>(object);
        sizeByName[label->Text] = label->FontSize;
        EXPECT_EQ(label->AbsoluteSize->X, 159);
    }
    // The 36 letters of the second name need 36 * 0.4 * 11 = 158.4 pixels at size 11 but 172.8 at
    // 12. Sixty letters do not fit even at 10, the floor.
    EXPECT_EQ(sizeByName, (std::map<std::string, int>{
                              {"Chatter", 14}, {"ServerCoreScripts/ServerSocialScript", 11}, {endless, 10}}));
}

TEST_F(ConsoleTest, ChartsFollowTheNewestValues)
{
    const auto send = [&](double value) { statistics.Received.fire({{"Bytes", value}}); };
    send(0);
    play.click("Tab_Server Stats");
    play.click("Bytes");
    // This peak is followed by 131 values, more than the 125 bars shown, so it must no longer
    // affect the scale.
    send(1e12);
    for (int count = 0; count < 130; ++count)
        send(2e9);
    send(4e9);
    play.wait(0.3);

    const Rect graph = play.get("Graph")->bounds();
    std::map<double, double> heightByX;
    for (const auto& bar : play.get("ScaleFrame/Body")->children<Frame>())
        heightByX[bar->AbsolutePosition->X - graph.Min.X] = bar->AbsoluteSize->Y;
    EXPECT_EQ(heightByX.size(), 125);
    // The newest bar stands at the left and, as the largest, reaches 0.95 of the height. The one
    // before it, 5 pixels on, has half its value and half its height.
    EXPECT_NEAR(heightByX.at(1), 0.95 * 64, 1e-6);
    EXPECT_NEAR(heightByX.at(6), 0.95 * 32, 1e-6);
    EXPECT_EQ(play.text("Chart/Current"), "Current: 4000000000");
}

TEST(ConsoleOnATablet, IsDraggedByAFingerAndNeverHovers)
{
    Play play(withFlags({NEW_CONSOLE}, DeviceKind::Tablet));
    openConsole(play, play);
    const Vec2 start = play.get("DeveloperConsole")->AbsolutePosition;
    drag(play, "Handle", {30, 20});
    EXPECT_EQ(play.get("DeveloperConsole")->AbsolutePosition.get(), start + Vec2(30, 20));

    play.click("Tab_Server Log");
    play.wait(0.3);
    // After a touch the tab keeps its resting grey, since no pointer hovers over it.
    EXPECT_EQ(play.get("Tab_Server Log/Label")->BackgroundColor.get(), Color::grey(0.1));
    EXPECT_FALSE(play.find("CommandLine"));
}

} // namespace
} // namespace quelmar::test
