/*
 * Joins a local player to a game, drives it frame by frame and writes the logs of client and
 * server to one stream. The constructor connects the handlers, start() sets the game up, step()
 * runs a frame and close() runs the last ones. A verb such as "Exit" only leaves a flag, which
 * step() or the owner reads afterwards.
 */
#include "local/Session.h"

#include "Quelmar.h"
#include "local/LocalLoading.h"

#include <ostream>
#include <random>

namespace quelmar::host {
namespace {

// Indexed by LogLevel, so the order has to follow that enumeration.
constexpr std::string_view LEVEL_NAMES[]{"output", "information", "warning", "error"};
constexpr int CLOSING_FRAMES = 15;

// Headless runs keep the fixed clock and seed, so that the same steps give the same output.
GameOptions gameOptionsFor(const Options& options)
{
    GameOptions game{options.flags};
    if (!options.headless) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        game.utcOffset = std::chrono::seconds(local.tm_gmtoff);
        // An offset of 7200 turns second 1000 into 8200: localTime counts local wall-clock
        // seconds, not UTC ones.
        game.localTime = std::chrono::seconds(now) + game.utcOffset;
        game.seed = std::random_device()();
        game.runsInRealTime = true;
    }
    return game;
}

} // namespace

Session::Session(const Options& options, TextService& fonts, std::ostream& logOutput)
    : game(gameOptionsFor(options)),
      local(game.connect(game.join("Ann", LocalGame::CREATOR_ID), options.client, fonts)),
      definition(*options.game),
      loadingScreen(options.loadingScreen),
      logOutput(logOutput)
{
    // The logs are connected before the settings file opens, because loading it may already warn
    // through client.log.
    watch(client, "");
    watch(game.server, "server: ");
    connections += client.gui.VerbInvoked.connect(this, &Session::carryOut);
    connections += game.Called.connect(this, &Session::report);

    // A file named in the options is used even in a headless run; the usual one is not, which
    // keeps the user's own preferences out of it. Without either, nothing is saved.
    if (options.settingsFile)
        settingsFile.emplace(*options.settingsFile, *client.settings, client.log);
    else if (const auto usual = SettingsFile::usualPath(); usual && !options.headless)
        settingsFile.emplace(*usual, *client.settings, client.log);
}

void Session::start()
{
    definition.setUp(local);
    if (loadingScreen || definition.loadingTime > 0)
        startLoadingScreen(client, loadingScreen.value_or(LoadingScreen::Default));
    local.backends.get<LocalLoading>().load(definition.loadingTime);
    startInterface(game.server);
    startInterface(client);
}

void Session::step(std::chrono::nanoseconds elapsed)
{
    game.step(elapsed);
    if (settingsFile)
        settingsFile->saveIfChanged();
    // Cleared before firing, so several requests within one frame give one event.
    if (std::exchange(wantsScreenshot, false))
        ScreenshotWanted.fire();
}

void Session::close()
{
    game.close();
    for (int frame = 0; frame < CLOSING_FRAMES; ++frame)
        step();
}

// The handler keeps prefix as a view, so its text must outlive the connection; the literals passed
// above do.
void Session::watch(Peer& peer, std::string_view prefix)
{
    connections +=
        peer.log.Written.connect([this, prefix](const LogEntry& entry) { write(entry.level, prefix, entry.text); });
    connections += peer.TaskFailed.connect([this] { taskFailed = true; });
}

void Session::carryOut(const std::string& verb)
{
    if (verb == "Exit")
        wantsExit = true;
    else if (verb == "Screenshot")
        wantsScreenshot = true;
    else
        report(verb, {});
}

// Straight to the output: these are the host's own remarks, which the game's console should not show.
void Session::report(const std::string& call, const List& arguments)
{
    if (call == "Preload")
        return;
    std::string text = call;
    for (const Value& argument : arguments) {
        const auto object = argument.object();
        text += ' ' + (object ? object->Name.get() : argument.toText());
    }
    write(LogLevel::Information, "engine: ", text);
}

void Session::write(LogLevel level, std::string_view prefix, std::string_view text)
{
    // A warning of two lines from the server gets "[warning] server: " in front of both.
    const std::string head = '[' + std::string(LEVEL_NAMES[static_cast<int>(level)]) + "] " + std::string(prefix);
    std::string lines = head;
    for (const char character : text) {
        lines += character;
        if (character == '\n')
            lines += head;
    }
    logOutput << lines + '\n';
}

} // namespace quelmar::host
