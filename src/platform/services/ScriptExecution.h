// Running text on the game server. The server runs it only for those who may manage the place.
#pragma once

#include <string>

namespace quelmar {

class ScriptExecution {
public:
    virtual ~ScriptExecution() = default;

    // No answer comes back, except through the server's log.
    virtual void runOnServer(const std::string& text) = 0;
};

} // namespace quelmar
