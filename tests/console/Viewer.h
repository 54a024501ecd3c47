// What the tests of both consoles do at a client.
#pragma once

#include "platform/services/ServerStatistics.h"
#include "support/Play.h"

namespace quelmar::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

inline const std::string NEW_CONSOLE = "NewInGameDevConsole";
inline const std::string COMMANDS = "ConsoleCodeExecutionEnabled";
inline const std::string WEB_CHECK = "UseCanManageApiToDetermineConsoleAccess";

// The server's statistics as a test sends them.
struct ScriptedStatistics : ServerStatistics {
    // Only notes the console's latest wish, so a test can see whether it still wants figures.
    void setWanted(bool wanted) override { isWanted = wanted; }

    bool isWanted = false;
};

inline Scenario withFlags(std::vector<std::string> flags, DeviceKind device = DeviceKind::Desktop)
{
    return {.device = device, .flags = std::move(flags), .startsInterface = false};
}

inline Ref<BindableFunction> launch(Table& table, Seat& seat)
{
    seat.client.startScript("CoreScripts/DeveloperConsole", seat.client.root);
    // The script needs a step to run before the function it creates can be found by name.
    table.step();
    return seat.get<BindableFunction>("ToggleDevConsole");
}

// Without arguments the console flips between open and closed; {true} opens it.
inline void toggle(Seat& seat, const List& arguments = {})
{
    seat.finish([&] { seat.get<BindableFunction>("ToggleDevConsole")->invoke(arguments); });
}

inline void openConsole(Table& table, Seat& seat)
{
    launch(table, seat);
    toggle(seat);
}

inline void printNumbers(Log& log, int from, int to)
{
    for (int number = from; number <= to; ++number)
        log.print(std::to_string(number));
}

// The texts of the line labels in the holder, without their times.
inline Texts linesIn(const Seat& seat, std::string_view holder)
{
    // The prefix is 12 characters long, so "08:00:00 -- earlier" gives "earlier"; a label shorter
    // than that makes substr throw.
    constexpr std::size_t TIME_LENGTH = std::string_view("08:00:00 -- ").size();
    Texts lines;
    for (const auto& label : seat.get(holder)->children<TextLabel>())
        lines.push_back(label->Text->substr(TIME_LENGTH));
    return lines;
}

inline void drag(Seat& seat, const char* path, Vec2 travel)
{
    // Taken once before the press, since the object may move along with the pointer; a travel of
    // {40, 30} passes {20, 15} on its way.
    const Vec2 start = seat.user.centerOf(*seat.get(path));
    seat.press(start);
    seat.move(start + travel / 2);
    seat.move(start + travel);
    seat.release(start + travel);
}

// Types into whichever text box has the focus, so the caller must give it that first.
inline void enter(Seat& seat, std::string_view command)
{
    seat.type(command);
    seat.key(Key::Return);
}

} // namespace quelmar::test
