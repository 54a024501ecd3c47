// quelmar-bench: the median processor time of one whole frame of the real client, from the game's changes to
// the draw list.

#include "Quelmar.h"
#include "local/User.h"
#include "local/steps/GameSteps.h"
#include "sdl/Fonts.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace quelmar::host {
namespace {

constexpr int WARM_UP_FRAMES = 200;
constexpr int TIMED_FRAMES = 1400; // over before an idle chat window fades its lines
constexpr int CHAT_LINES = 50;
constexpr int TOOLS = 10;
constexpr int FRAMES_PER_CHAT_LINE = 10;
constexpr int SETTLING_FRAMES = 60;

constexpr std::array MESSAGES{
    "Two of them are coming over the harbour wall",
    "Who has the rope? We need it at the tower",
    "Good game everyone, that was a close one",
    "Wait by the crates until I give the signal",
};

GameOptions hudOptions()
{
    GameOptions options;
    options.flags.set("UseInGameTopBar");
    options.flags.set("NewInGameDevConsole");
    return options;
}

// A desktop with the top bar, four statistics, a full chat window and a full hotbar.
class Hud {
public:
    Hud(TextService& fonts, int playerCount);

    void takeLead();
    void chat();
    void openConsoleOnFullLog();
    void print() { local.client.log.print(MESSAGES.at(random() % MESSAGES.size())); }

    // In microseconds. `change` gets the frame's number.
    double medianFrameTime(const std::function<void(int)>& change);

private:
    void addStatistics(const Ref<Player>& player, int index);
    void runFrames(int count);

    LocalGame game{hudOptions()};
    LocalClient& local;
    Connections errors;
    std::minstd_rand random{1};
    std::vector<Ref<IntValue>> scores;
    std::int64_t bestScore = 5000;
};

Hud::Hud(TextService& fonts, int playerCount) : local(game.connect(game.join("Player0", 10), {}, fonts))
{
    errors += local.client.TaskFailed.connect([](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::_Exit(1);
    });
    startInterface(game.server);
    startInterface(local.client);
    runFrames(SETTLING_FRAMES);

    addStatistics(local.client.localPlayer, 0);
    for (int index = 1; index < playerCount; ++index)
        addStatistics(game.join("Player" + std::to_string(index), 100 + index), index);
    for (int tool = 0; tool < TOOLS; ++tool)
        runGameStep(local, "tool Tool" + std::to_string(tool));
    for (int line = 0; line < CHAT_LINES; ++line)
        chat();
    runFrames(SETTLING_FRAMES);
}

void Hud::addStatistics(const Ref<Player>& player, int index)
{
    const auto stat = [](const char* name, std::int64_t value) {
        return Create<IntValue>({prop::Name = name, prop::Value = value});
    };
    Create<Folder>({
        prop::Name = "leaderstats",
        prop::Parent = player,
        scores.emplace_back(stat("Score", bestScore - index)),
        stat("Flags", index % 40),
        stat("Falls", index % 17),
        stat("Ping", 20 + index % 90),
    });
}

void Hud::takeLead()
{
    scores[random() % scores.size()]->Value = ++bestScore;
}

void Hud::chat()
{
    const std::string sender = "Player" + std::to_string(random() % scores.size());
    runGameStep(local, "say " + sender + " " + MESSAGES.at(random() % MESSAGES.size()));
}

void Hud::openConsoleOnFullLog()
{
    for (std::size_t line = 0; line < Log::HISTORY_LENGTH; ++line)
        print();
    User user(local.client);
    user.keyDown(Key::F9);
    user.keyUp(Key::F9);
    runFrames(SETTLING_FRAMES);
}

// The processor time of this thread, so that other work on the computer does not count.
double cpuMicroseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    const auto since = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::micro>(since).count();
}

double Hud::medianFrameTime(const std::function<void(int)>& change)
{
    std::vector<double> times;
    for (int frame = -WARM_UP_FRAMES; frame < TIMED_FRAMES; ++frame) {
        const double start = cpuMicroseconds();
        change(frame);
        runFrames(1);
        if (frame >= 0)
            times.push_back(cpuMicroseconds() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Hud::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        game.step();
        local.client.screen.drawList();
    }
}

double idle(TextService& fonts)
{
    return Hud(fonts, 100).medianFrameTime([](int) {});
}

double busy(TextService& fonts, int playerCount)
{
    Hud hud(fonts, playerCount);
    return hud.medianFrameTime([&](int frame) {
        hud.takeLead();
        if (frame % FRAMES_PER_CHAT_LINE == 0)
            hud.chat();
    });
}

double fullLog(TextService& fonts)
{
    Hud hud(fonts, 100);
    hud.openConsoleOnFullLog();
    return hud.medianFrameTime([&](int) { hud.print(); });
}

} // namespace
} // namespace quelmar::host

int main()
{
    using namespace quelmar::host;
    Fonts fonts;
    std::printf("idle/100 %.2f\n", idle(fonts));
    std::printf("busy/100 %.2f\n", busy(fonts, 100));
    std::printf("busy/700 %.2f\n", busy(fonts, 700));
    std::printf("log/2048 %.2f\n", fullLog(fonts));
}
