// The game server's log, on a client. The server sends it only to those who may manage the place.
#pragma once

#include "platform/runtime/Log.h"

namespace quelmar {

class ServerLog {
public:
    virtual ~ServerLog() = default;

    // Asks for the lines so far and all that follow.
    virtual void requestOutput() = 0;

    // A line's text, its level and when it was written, in universal time since the epoch.
    Event<std::string, LogLevel, std::chrono::seconds> Received;
};

} // namespace quelmar
