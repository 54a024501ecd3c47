/*
 * Checks how the developer console is launched and what a player may reach through it. The
 * decision falls twice: the client chooses which tabs to show, from the web answer if that check
 * is switched on, while the server consults its own record before it sends lines or statistics or
 * runs a command. Play serves the tests with a single viewer, and Table with a Seat those where
 * another player or a guest opens the console. Some tests click through the console, while others
 * call the services directly, so that the server's refusal is seen without the client's tabs in
 * the way.
 */
#include "Viewer.h"
#include "local/PlaceManagers.h"
#include "platform/services/ScriptExecution.h"
#include "platform/services/ServerLog.h"

namespace quelmar::test {
namespace {

TEST(ConsoleLauncher, IgnoresCallsWhileOneWaitsAndOutlivesItsCaller)
{
    Play play(withFlags({NEW_CONSOLE, WEB_CHECK}));
    const auto function = launch(play, play);
    bool shownAtReturn = false;
    // The invocation returns only once the console is on screen, so the script has to wait inside
    // it for the web answer.
    const auto caller = play.client.runScript("Caller", play.client.root, [&](Script&) {
        function->invoke();
        shownAtReturn = play.isOnScreen("DeveloperConsole");
    });
    play.step();
    // This call comes while the first still waits. The single request counted below shows that it
    // did not start a launch of its own.
    toggle(play);
    play.wait(0.2);
    EXPECT_TRUE(shownAtReturn);
    ASSERT_EQ(play.requests().size(), 1);
    EXPECT_EQ(play.requests()[0].url, "https://api.quelmar.example/users/10/canmanage/77");

    // The console does not belong to the script that asked for it: it stays open without the
    // script, and its Exit button still works.
    caller->destroy();
    play.click("Exit");
    EXPECT_FALSE(play.isOnScreen("DeveloperConsole"));
}

TEST(ConsoleLauncher, BuildsAFurtherConsoleForTrueOnly)
{
    Play play(withFlags({NEW_CONSOLE}));
    // Without this frame the function is placed directly under the root.
    play.get("ControlFrame")->destroy();
    EXPECT_EQ(launch(play, play)->Parent.get(), play.client.root);
    toggle(play);
    // The number 1 does not count as true, so this call only hides the console that the call
    // before it showed.
    toggle(play, {1});
    EXPECT_FALSE(play.isOnScreen("DeveloperConsole"));

    toggle(play);
    // True builds a second console. The plain toggle after it acts on the new one, which leaves
    // the first visible and the second hidden.
    toggle(play, {true});
    toggle(play);
    const auto windows = play.client.root->children<TextButton>();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows[0]->Visible);
    EXPECT_FALSE(windows[1]->Visible);
}

TEST(ConsoleRights, FailClosed)
{
    // Only a CanManage that is the boolean true grants the rights, whatever Success says. Text, a
    // bare value, broken JSON and a failed request all leave a single tab.
    const std::pair<std::optional<std::string>, bool> answers[]{
        {R"({"Success": false, "CanManage": true})", true},
        {R"({"Success": true, "CanManage": "true"})", false},
        {"true", false},
        {"{", false},
        {std::nullopt, false},
    };
    for (const auto& [answer, isManager] : answers) {
        Play play(withFlags({NEW_CONSOLE, WEB_CHECK}));
        play.web.answer("canmanage", answer);
        openConsole(play, play);
        EXPECT_EQ(play.get("DeveloperConsole/Tabs")->childCount(), isManager ? 5 : 1) << answer.value_or("failure");
    }
}

TEST(ConsoleRights, GoToOtherManagersOnlyThroughTheWebCheck)
{
    for (const bool asksWeb : {false, true}) {
        Table table(withFlags({NEW_CONSOLE, asksWeb ? WEB_CHECK : COMMANDS}));
        table.game.backends.get<host::PlaceManagers>().add(11);
        // Bob is listed as a manager but did not create the place, so without the web check his
        // client does not know him as one.
        Seat bob(table, "Bob", 11, BARE);
        openConsole(table, bob);
        EXPECT_EQ(bob.isOnScreen("Tab_Server Log"), asksWeb);
    }
}

// The client believes the answer and shows the server's tabs; the server believes only its own record.
TEST(ConsoleRights, ThatAreForgedOpenNothingOfTheServer)
{
    for (const bool isManager : {true, false}) {
        Table table(withFlags({NEW_CONSOLE, WEB_CHECK, COMMANDS}));
        if (isManager)
            table.game.backends.get<host::PlaceManagers>().add(11);
        else
            table.web.answer("canmanage", R"({"Success": true, "CanManage": true})");
        // Printed before Bob opens the console, so an honest manager finds it in the log and a
        // forged one must find the log empty.
        table.server.log.print("secret");
        Seat bob(table, "Bob", 11, BARE);
        openConsole(table, bob);
        bob.click("Tab_Server Log");
        bob.click("TextBoxFrame");
        // The tool that this command makes is the proof that the server ran it.
        enter(bob, "tool Key");
        table.wait(1.1);
        EXPECT_EQ(linesIn(bob, "ServerLog/Output").empty(), !isManager);
        EXPECT_EQ(bob.player->tools()->childCount(), isManager ? 1 : 0);
    }
}

// A guest has no user id, and nor has the creator of a place made by nobody in particular.
TEST(ConsoleRights, GoToNoGuestOfAPlaceWithoutCreator)
{
    Table table(withFlags({NEW_CONSOLE}));
    // Creator and guest now both have the id 0, so a bare comparison of the two would make the
    // guest a manager.
    table.world->CreatorId = 0;
    Seat guest(table, "Guest", 0, BARE);
    openConsole(table, guest);
    EXPECT_TRUE(guest.isOnScreen("Tab_Local Log"));
    EXPECT_FALSE(guest.isOnScreen("Tab_Server Log"));
}

TEST(ConsoleRights, AreCheckedByTheServerItself)
{
    Table table(withFlags({COMMANDS}));
    Seat bob(table, "Bob", 11, BARE);
    Services& services = bob.client.services;
    int lines = 0;
    int reports = 0;
    services.get<ServerLog>().Received.connect([&] { ++lines; });
    services.get<ServerStatistics>().Received.connect([&] { ++reports; });
    // Asks for lines, statistics and a command in one round, then returns what came of each. The
    // exchange resets both counters so the next round starts at zero, but tools stay with Bob from
    // round to round.
    const auto requestEverything = [&] {
        table.server.log.print("secret");
        services.get<ServerLog>().requestOutput();
        services.get<ServerStatistics>().setWanted(true);
        services.get<ScriptExecution>().runOnServer("tool Key");
        table.wait(1.1);
        return std::tuple(std::exchange(lines, 0), std::exchange(reports, 0), bob.player->tools()->childCount());
    };
    auto& managers = table.game.backends.get<host::PlaceManagers>();

    EXPECT_EQ(requestEverything(), std::tuple(0, 0, 0));
    managers.add(11);
    // The three lines are the secrets of both rounds and the echo of the command, which is logged
    // only when it runs. The wait of 1.1 seconds leaves room for one report.
    EXPECT_EQ(requestEverything(), std::tuple(3, 1, 1));
    managers.remove(11);
    // The tool counted here is the one from the round before.
    EXPECT_EQ(requestEverything(), std::tuple(0, 0, 1));

    managers.add(11);
    table.server.flags.set(COMMANDS, false);
    // Bob is a manager again, but the switch on the server stops the command, so no second tool
    // appears.
    EXPECT_EQ(std::get<2>(requestEverything()), 1);
}

TEST(ServerStatistics, AreFiguresOfTheRunningServer)
{
    Play play(BARE);
    play.game.join("Bob", 11);
    play.server.runScript("Ticker", play.server.scriptFolder, [&](Script&) {
        // A wait of 0.1 seconds in a loop makes the script resume 10 times a second, the rate
        // expected below.
        while (true)
            play.server.tasks.wait(0.1);
    });
    Value report;
    auto& statistics = play.client.services.get<ServerStatistics>();
    statistics.Received.connect([&](const Record& received) { report = received; });
    statistics.setWanted(true);
    play.wait(2.1);

    EXPECT_EQ(report["Players"], Value(2));
    // In a pair of figures, index 0 is the share of time and index 1 the rate per second.
    const auto figure = [](const Value& list, std::size_t index) { return list.list()->at(index).number().value(); };
    EXPECT_GT(figure(report["Scripts"]["Ticker"], 0), 0);
    EXPECT_NEAR(figure(report["Scripts"]["Ticker"], 1), 10, 0.01);
    EXPECT_NEAR(figure(report["Jobs"]["Frame"], 1), 60, 0.01);

    statistics.setWanted(false);
    // Cleared after the reports are switched off, so anything found in it later could only have
    // come from a new one.
    report = {};
    play.wait(1.1);
    EXPECT_TRUE(report.isNothing());
}

} // namespace
} // namespace quelmar::test
