/*
 * Takes the program from its command line words to an exit status. runProgram() parses the words
 * and turns an Error into a log line and BadInput; play() opens the steps, makes the fonts and the
 * session, and passes them to one of two loops. Both loops begin with startOn() and then alternate
 * the step reader with session.step(). The headless loop never sleeps and ends when the reader
 * does, while the window's loop paces its frames and runs on after the last step.
 */
#include "sdl/Program.h"

#include "local/Session.h"
#include "sdl/Window.h"

#include <fstream>
#include <sstream>
#include <thread>

namespace quelmar::host {
namespace {

constexpr int START_UP_FRAMES = 18; // before the first step: the server's first poll, and a web answer after it
constexpr int HIGHEST_FRAME_RATE = 1000;

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(Client& client, Fonts& fonts) : client(client), view(client, fonts) {}

    void resize(Vec2 size) override { client.screen.resize(size); }
    void saveScreenshot(const std::string& file) override { view.saveScreenshot(file); }

private:
    Client& client;
    View view;
};

std::unique_ptr<std::istream> openSteps(const std::optional<std::string>& file, std::istream& standardInput)
{
    if (!file)
        return std::make_unique<std::istringstream>();
    if (file == "-")
        return std::make_unique<std::istream>(standardInput.rdbuf());
    auto stream = std::make_unique<std::ifstream>(*file);
    // On some systems a directory opens as a stream and fails only when read, hence the second
    // test.
    if (!*stream || std::filesystem::is_directory(*file))
        throw Error("--steps: cannot read " + *file);
    return stream;
}

// Into the working directory, under the first name that is free.
void saveUserScreenshot(Display& display, Log& log)
{
    std::string file;
    std::error_code ignored;
    // The empty name forces a first pass; if 1 and 2 are taken, the loop ends with 3.
    for (int number = 1; file.empty() || std::filesystem::exists(file, ignored); ++number)
        file = "quelmar-screenshot-" + std::to_string(number) + ".png";
    try {
        display.saveScreenshot(file);
        log.info("The screenshot was saved as " + file);
    } catch (const Error& error) {
        log.warn(std::string("The screenshot was not saved: ") + error.what());
    }
}

// Starts the game. The display must outlive the connections.
Connections startOn(Display& display, Session& session)
{
    Connections connections;
    connections += session.ScreenshotWanted.connect([&] { saveUserScreenshot(display, session.client.log); });
    session.start();
    for (int frame = 0; frame < START_UP_FRAMES; ++frame)
        session.step();
    return connections;
}

void playHeadless(Session& session, Fonts& fonts, std::istream& steps, std::ostream& output)
{
    HeadlessDisplay display(session.client, fonts);
    StepReader reader(session.local, display, steps, output);
    // Declared after the display, and so destroyed before it, as startOn() asks.
    const Connections connections = startOn(display, session);
    while (!session.isOver() && reader.advance())
        session.step();
}

std::chrono::nanoseconds framePeriod(const UserSettings& settings)
{
    const int cap = settings.FrameRateCap;
    // A cap of 60 gives 16,666,666 ns; zero or less means no cap of the user's, and gives 1 ms.
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (cap > 0 ? cap : HIGHEST_FRAME_RATE);
}

void playInWindow(Session& session, Fonts& fonts, std::istream& steps, std::ostream& output)
{
    using Clock = std::chrono::steady_clock;

    std::stringstream allSteps; // read ahead, since the window must never wait for a line
    // Reads to the end of the input, so steps that are piped in must end before the window opens.
    allSteps << steps.rdbuf();

    Window window(session.client, fonts);
    StepReader reader(session.local, window, allSteps, output);
    const Connections connections = startOn(window, session);
    for (auto last = Clock::now(), due = last; window.pollEvents() && !session.isOver();) {
        reader.advance();
        const auto now = Clock::now();
        // The step is given the time since the previous frame began, sleep included.
        session.step(now - std::exchange(last, now));
        window.present();
        // Counting from the last due time keeps small delays from adding up. After a frame that
        // overran its period, the current time wins, so the lost frames are not made up for in a
        // rush.
        due = std::max(due + framePeriod(*session.client.settings), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

ExitStatus play(const Options& options, const Streams& streams)
{
    // Opened first, so that an unreadable file is reported before any fonts or session are made.
    const auto steps = openSteps(options.stepsFile, streams.input);
    Fonts fonts;
    Session session(options, fonts, streams.log);
    (options.headless ? playHeadless : playInWindow)(session, fonts, *steps, streams.output);
    session.close();
    return session.hasFailedTask() ? ExitStatus::TaskFailed : ExitStatus::Success;
}

ExitStatus runProgram(std::span<const std::string> words, const Streams& streams)
{
    try {
        const Options options = parseOptions(words);
        if (!options.wantsHelp)
            return play(options, streams);
        streams.output << usage();
        return ExitStatus::Success;
    } catch (const Error& error) {
        streams.log << "[error] quelmar: " << error.what() << '\n';
        return ExitStatus::BadInput;
    }
}

} // namespace quelmar::host
