// Plays a text of steps at one client: what the user does, what the game does, and what is written out.
#pragma once

#include "local/LocalGame.h"
#include "local/LocalWeb.h"
#include "local/User.h"

#include <deque>
#include <iosfwd>

namespace quelmar::host {

// What the steps need of the window, or of what stands for it.
class Display {
public:
    virtual ~Display() = default;

    virtual void resize(Vec2 size) = 0;

    // Raises an error when the file cannot be written.
    virtual void saveScreenshot(const std::string& file) = 0;
};

// What the user's steps and the output steps act on.
struct Desk {
    // A run that never asks for them, as a long one may not, holds no more than this many.
    static constexpr std::size_t MOST_REQUESTS_KEPT = 2048;

    Client& client;
    Display& display;
    std::ostream& output;
    User user{client};
    std::deque<WebCall> requests;    // not yet written out, the latest of them
    std::size_t requestsDropped = 0; // since they were last written out
    Seconds busyUntil = 0;           // on the client's clock
};

class StepReader {
public:
    StepReader(LocalClient& local, Display& display, std::istream& steps, std::ostream& output);

    // Called before each frame: carries out the next step, unless a wait is still running. False after the last.
    // Raises a `StepError` that names the line.
    bool advance();

private:
    void keepRequest(const WebCall& call);

    LocalClient& local;
    std::istream& steps;
    Desk desk;
    int lineNumber = 0;
    Connections connections;
};

} // namespace quelmar::host
