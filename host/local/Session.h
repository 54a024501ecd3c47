// One run of a game for the local player: from joining, through the frames, to closing.
#pragma once

#include "local/Options.h"
#include "local/SettingsFile.h"

#include <iosfwd>

namespace quelmar::host {

class Session {
public:
    // The logs of the client and the server go to `logOutput`, each line with its level.
    Session(const Options& options, TextService& fonts, std::ostream& logOutput);

    // Sets the game up and starts the interface.
    void start();

    void step(std::chrono::nanoseconds elapsed = FRAME_TIME);

    // Lets the players leave and gives the server a moment for what it does at closing.
    void close();

    // The user has left the game.
    bool isOver() const { return wantsExit || !game.clientOf(client.localPlayer); }
    bool hasFailedTask() const { return taskFailed; }

    // After the frame in which the user asked for one.
    Event<> ScreenshotWanted;

    LocalGame game;
    LocalClient& local;
    Client& client = local.client;

private:
    void watch(Peer& peer, std::string_view prefix);
    void carryOut(const std::string& verb);
    void report(const std::string& call, const List& arguments);
    void write(LogLevel level, std::string_view prefix, std::string_view text);

    const Game& definition;
    const std::optional<LoadingScreen> loadingScreen;
    std::ostream& logOutput;
    std::optional<SettingsFile> settingsFile;
    bool wantsExit = false;
    bool wantsScreenshot = false;
    bool taskFailed = false;
    Connections connections;
};

} // namespace quelmar::host
