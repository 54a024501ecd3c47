// Measures the local server: what its world holds, and how often and for how long its scripts and jobs run.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ScriptProfiler.h"

namespace quelmar::host {

class ServerMeter : public ScriptProfiler {
public:
    using Duration = std::chrono::nanoseconds;

    explicit ServerMeter(LocalGame& game);

    // Runs one frame of the server, and reports when that is due.
    void stepServer(Duration elapsed);

    void enterScript(const std::string& name) override;
    void leaveScript() override;

    // Once a second, in the form of `ServerStatistics`. Nothing is gathered while nobody listens.
    Event<Record> Reported;

private:
    struct Usage {
        Duration time{};
        int runs = 0;
    };

    Duration readStopwatch();
    void chargeRunningScript();
    Record gather(Seconds period) const;
    void startPeriod();

    LocalGame& game;
    Duration virtualStopwatch{};
    Duration periodSoFar{};
    std::map<std::string, Usage> scripts;
    std::vector<Usage*> running; // the innermost last; only that one is charged
    Duration chargedUntil{};
    Usage frames;
    int webRequests = 0;
    int logLines = 0;
    Connections counters;
};

} // namespace quelmar::host
