/*
 * Checks the console's rules without starting a client: time stamps, rounded figures, script
 * colours and the command history. The history carries state, so the calls in its test depend on
 * their order.
 */
#include "Modules/DeveloperConsoleModule/CommandHistory.h"
#include "Modules/DeveloperConsoleModule/Messages.h"
#include "Modules/DeveloperConsoleModule/Statistic.h"
#include "support/Play.h"

namespace quelmar::console {
namespace {

TEST(ConsoleTime, IsTheLocalTimeOfDay)
{
    // Whole days and the fraction drop out: 3727.9 seconds are 1 h 2 min 7 s. A negative time
    // wraps into the day before.
    EXPECT_EQ(ConvertTimeStamp(3 * 86400 + 3727.9), "01:02:07");
    EXPECT_EQ(ConvertTimeStamp(-30), "23:59:30");
}

TEST(ConsoleFigures, AreRoundedEachInItsOwnWay)
{
    // Activity rounds up at the fifth place, 7.0000001% to 7.00001%, while a rate is cut off,
    // 1.999999 to 1.99999, though 0.29 must not turn into 0.28999.
    const struct {
        std::string (*format)(double);
        double value;
        const char* text;
    } cases[]{
        {formatFigure, 0.00004, "<0.0001"},
        {formatFigure, 0, "0"},
        {formatFigure, 1.23456, "1.2346"},
        {formatScriptActivity, 7.0 / 100, "7%"},
        {formatScriptActivity, 0.070000001, "7.00001%"},
        {formatScriptRate, 0.29, "0.29/s"},
        {formatScriptRate, 1.999999, "1.99999/s"},
        {formatDutyCycle, 0.123456789, "12.34568%"},
        {formatStepRate, 59.99996, "60/s"},
        {formatStepTime, 0.0125, "12.5ms"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.format(each.value), each.text);
}

TEST(ConsoleFigures, ColourAScriptByItsActivity)
{
    const auto colorAt = [](const Point& point) { return activityColor({"Script", {point}}); };
    EXPECT_EQ(colorAt({}), BLACK);
    EXPECT_EQ(colorAt({0, 0}), WHITE);
    EXPECT_EQ(colorAt({0, 3}).G, 0.9);
    EXPECT_LT(colorAt({0, 3}).R, 0.001);
    // The first number leads from green through yellow, here at 0.0625, to red; a second number of
    // 3 dims the strongest channel to 0.9.
    EXPECT_EQ(colorAt({0.0625, 3}), (Color{0.9, 0.9, 0}));
    EXPECT_EQ(colorAt({5, 3}), (Color{0.9, 0, 0}));
    EXPECT_EQ(colorAt({5}), (Color{1, 0, 0}));
}

TEST(CommandHistory, KeepsEachCommandOnceAndWhatWasBeingTyped)
{
    CommandHistory history;
    EXPECT_EQ(history.newer(), std::nullopt);
    // The second A moves the first one to the newest place, which leaves B, A.
    for (const char* command : {"A", "B", "A"})
        history.enter(command);

    EXPECT_EQ(history.older("draft"), "A");
    EXPECT_EQ(history.older("A"), "B");
    EXPECT_EQ(history.older("B"), "B");
    EXPECT_EQ(history.newer(), "A");
    EXPECT_EQ(history.newer(), "draft");

    // A left text counts as newest only until the next enter: one step back from C leads to A.
    history.leave("left");
    EXPECT_EQ(history.older(""), "left");
    history.enter("C");
    EXPECT_EQ(history.older(""), "C");
    EXPECT_EQ(history.older("C"), "A");
}

} // namespace
} // namespace quelmar::console
