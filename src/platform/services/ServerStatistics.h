// The game server's statistics, on a client that has a connection to one. The server sends them only to those who may
// manage the place.
#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Value.h"

namespace quelmar {

class ServerStatistics {
public:
    virtual ~ServerStatistics() = default;

    virtual void setWanted(bool wanted) = 0;

    // Numbers by name, and two records of lists: "Scripts" (activity in percent, invocations a second) and
    // "Jobs" (duty cycle as a fraction, steps a second, step time in seconds).
    Event<Record> Received;
};

} // namespace quelmar
