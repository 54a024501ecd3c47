// quelmar-bench: the median processor time of one whole frame of the real client, from the game's changes to
// the draw list; and what the program's own painter adds to a frame for new glyphs and a page full of them.

#include "Quelmar.h"
#include "local/User.h"
#include "local/steps/GameSteps.h"
#include "sdl/Artwork.h"
#include "sdl/Painter.h"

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
constexpr int ARRIVAL_FRAMES = 10; // enough for a chat line to reach the client and be laid out
constexpr int REDRAWS = 30;
constexpr int USUAL_LINES = 5;
constexpr int TRIALS = 7;
constexpr int CONSOLE_LINE_LENGTH = 40;
constexpr char32_t FIRST_IDEOGRAPH = 0x4E00;
constexpr char32_t IDEOGRAPHS = 0x5000;
constexpr std::pair<char32_t, char32_t> EMOJI_BLOCKS[]{{0x1F600, 0x1F650}, {0x1F680, 0x1F6C6}}; // 150 of them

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
    Hud(TextService& fonts, int playerCount, const ClientOptions& options = {});

    void takeLead();
    void chat();
    void openConsoleOnFullLog();
    void print() { local.client.log.print(MESSAGES.at(random() % MESSAGES.size())); }
    void print(std::string line) { local.client.log.print(std::move(line)); }
    void say(const std::string& text) { runGameStep(local, "say Player0 " + text); }
    void openConsole();
    void runFrames(int count);
    const DrawList& drawList() { return local.client.screen.drawList(); }
    Vec2 screenSize() const { return local.client.screen.size(); }

    // In microseconds. `change` gets the frame's number.
    double medianFrameTime(const std::function<void(int)>& change);

private:
    void addStatistics(const Ref<Player>& player, int index);

    LocalGame game{hudOptions()};
    LocalClient& local;
    Connections errors;
    std::minstd_rand random{1};
    std::vector<Ref<IntValue>> scores;
    std::int64_t bestScore = 5000;
};

Hud::Hud(TextService& fonts, int playerCount, const ClientOptions& options)
    : local(game.connect(game.join("Player0", 10), options, fonts))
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
    openConsole();
}

void Hud::openConsole()
{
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

std::string utf8Of(char32_t character)
{
    std::string text;
    if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
    } else {
        if (character < 0x10000) {
            text += static_cast<char>(0xE0 | character >> 12);
        } else {
            text += static_cast<char>(0xF0 | character >> 18);
            text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        }
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (character & 0x3F));
    return text;
}

// The interface over a plain backdrop, painted by the program's own painter as its view paints it.
class PaintedHud {
public:
    PaintedHud(Fonts& fonts, int playerCount, const ClientOptions& options = {})
        : hud(fonts, playerCount, options), fonts(fonts), painter(fonts, images)
    {
    }

    Hud hud;

    // The processor time of one frame of the client and its painting, in microseconds.
    double frame(bool stepping = true)
    {
        const double start = cpuMicroseconds();
        if (stepping)
            hud.runFrames(1);
        const Vec2 size = hud.screenSize();
        Bitmap target(static_cast<int>(size.X), static_cast<int>(size.Y), BACKDROP);
        painter.paint(target, hud.drawList());
        fonts.endFrame();
        return cpuMicroseconds() - start;
    }

    // The slowest of the frames after a chat line is said: the one in which it is first drawn, or its pictures.
    double frameThatShows(const std::string& text)
    {
        hud.say(text);
        double slowest = 0;
        for (int frame = 0; frame < ARRIVAL_FRAMES; ++frame) {
            slowest = std::max(slowest, this->frame());
            // Untimed, since the pictures are drawn on a thread of their own: those that a frame asked for come in
            // the next, which counts what they add to it.
            fonts.finishPictures();
        }
        return slowest;
    }

    // The frame that first shows the line, after a few ordinary lines.
    double frameThatShowsAfterOthers(const std::string& text)
    {
        for (int line = 0; line < USUAL_LINES; ++line)
            frameThatShows(MESSAGES.at(static_cast<std::size_t>(line) % MESSAGES.size()));
        return frameThatShows(text);
    }

    double medianRedraw()
    {
        frame(false);
        std::vector<double> times;
        for (int redraw = 0; redraw < REDRAWS; ++redraw)
            times.push_back(frame(false));
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

private:
    static constexpr Pixel BACKDROP = 0xFF5A8F62;

    Fonts& fonts;
    Images images{findContentFolder(), [](const std::string&) {}};
    Painter painter;
};

// How much longer the frame that first shows the line takes with fonts that have never drawn its glyphs than the same
// frame of a second, identical interface on the same fonts, which have drawn them: the median of a few trials, each
// with new fonts, so that their faces are opened as the program opens them.
double withNewFonts(const std::string& line)
{
    std::vector<double> times;
    for (int trial = 0; trial < TRIALS; ++trial) {
        Fonts fonts;
        const double first = PaintedHud(fonts, 8).frameThatShowsAfterOthers(line);
        const double again = PaintedHud(fonts, 8).frameThatShowsAfterOthers(line);
        times.push_back(first - again);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double firstCjkLine()
{
    return withNewFonts("大家好，我们在港口的墙边集合，等我的信号再一起出发。");
}

double newEmoji()
{
    std::string line;
    for (const auto& [begin, end] : EMOJI_BLOCKS) {
        for (char32_t emoji = begin; emoji < end; ++emoji)
            line += utf8Of(emoji);
    }
    return withNewFonts(line);
}

// A console page at the size of a television, each line of it different.
double fullConsole(Fonts& fonts, const std::function<std::string(int)>& character)
{
    PaintedHud painted(fonts, 8, {.device = DeviceKind::Tv});
    for (std::size_t line = 0; line < Log::HISTORY_LENGTH; ++line) {
        std::string text;
        for (int at = 0; at < CONSOLE_LINE_LENGTH; ++at)
            text += character(static_cast<int>(line) * CONSOLE_LINE_LENGTH + at);
        painted.hud.print(std::move(text));
    }
    painted.hud.openConsole();
    return painted.medianRedraw();
}

double ideographConsole(Fonts& fonts)
{
    return fullConsole(fonts,
                       [](int index) { return utf8Of(FIRST_IDEOGRAPH + static_cast<char32_t>(index) % IDEOGRAPHS); });
}

double latinConsole(Fonts& fonts)
{
    return fullConsole(fonts, [](int index) { return std::string(1, static_cast<char>('a' + index * 7 % 26)); });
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
    std::printf("paint/first-cjk %.2f\n", firstCjkLine());
    std::printf("paint/new-emoji %.2f\n", newEmoji());
    std::printf("paint/full-console %.2f\n", ideographConsole(fonts));
    std::printf("paint/latin-console %.2f\n", latinConsole(fonts));
}
