// The `quelmar` program: the stand-in for an engine, in a window or headless.
#include "local/Session.h"
#include "local/steps/Step.h"
#include "local/steps/StepReader.h"
#include "sdl/View.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace quelmar::host {
namespace {

// Becomes the exit code of the process. `BadInput` stands for an `Error` that reaches `main`,
// whether from the options, the steps file or a step.
enum ExitStatus { Success = 0, TaskFailed = 1, BadInput = 2 };

constexpr int START_UP_FRAMES = 18; // before the first step: the server's first poll, and a web answer after it

class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(Client& client, Fonts& fonts) : client(client), view(client, fonts) {}

    void resize(Vec2 size) override { client.screen.resize(size); }
    void saveScreenshot(const std::string& file) override { view.saveScreenshot(file); }

private:
    Client& client;
    View view;
};

std::unique_ptr<std::istream> openSteps(const std::optional<std::string>& file)
{
    // An empty text: the first `advance` finds no line, and play ends after the start-up frames.
    if (!file)
        return std::make_unique<std::istringstream>();
    if (file == "-")
        return std::make_unique<std::istream>(std::cin.rdbuf());
    auto stream = std::make_unique<std::ifstream>(*file);
    // On Linux a directory can be opened as a file and fails only when read, which would pass for
    // an empty text.
    if (!*stream || std::filesystem::is_directory(*file))
        throw Error("--steps: cannot read " + *file);
    return stream;
}

// Into the working directory, under the first name that is free.
void saveUserScreenshot(Display& display, Log& log)
{
    std::string file;
    std::error_code ignored;
    // The empty name forces a first pass; with 1 and 2 taken, the loop ends at 3. A check that
    // fails counts as a free name and does not throw.
    for (int number = 1; file.empty() || std::filesystem::exists(file, ignored); ++number)
        file = "quelmar-screenshot-" + std::to_string(number) + ".png";
    // A failure is only logged here and play goes on, while one in a "screenshot" step ends the
    // run.
    try {
        display.saveScreenshot(file);
        log.info("The screenshot was saved as " + file);
    } catch (const Error& error) {
        log.warn(std::string("The screenshot was not saved: ") + error.what());
    }
}

void playHeadless(Session& session, Fonts& fonts, std::istream& steps)
{
    HeadlessDisplay display(session.client, fonts);
    // Built before the session starts, so that web calls made during the start-up frames are kept
    // for a later "requests".
    StepReader reader(session.local, display, steps, std::cout);
    Connections connections;
    connections += session.ScreenshotWanted.connect([&] { saveUserScreenshot(display, session.client.log); });
    session.start();
    for (int frame = 0; frame < START_UP_FRAMES; ++frame)
        session.step();
    // `isOver` is asked first, so that no step is carried out in a finished session. The last step
    // still gets its frame, as `advance` returns true for it.
    while (!session.isOver() && reader.advance())
        session.step();
}

ExitStatus run(const Options& options)
{
    if (options.wantsHelp) {
        std::cout << usage();
        return Success;
    }
    // Opened before the session is built, so an unreadable file is reported before anything
    // starts.
    const auto steps = openSteps(options.stepsFile);
    Fonts fonts;
    Session session(options, fonts, std::cerr);
    playHeadless(session, fonts, *steps);
    session.close();
    return session.hasFailedTask() ? TaskFailed : Success;
}

} // namespace
} // namespace quelmar::host

int main(int argc, char** argv)
{
    using namespace quelmar::host;
    try {
        return run(parseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const quelmar::Error& error) {
        std::cerr << "[error] quelmar: " << error.what() << '\n';
        return BadInput;
    }
}
