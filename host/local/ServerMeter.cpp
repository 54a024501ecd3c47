#include "local/ServerMeter.h"

#include "local/LocalWeb.h"

namespace quelmar::host {
namespace {

using namespace std::chrono_literals;

constexpr auto REPORT_PERIOD = 1s;
constexpr auto VIRTUAL_TICK = 10us;

Seconds inSeconds(ServerMeter::Duration time)
{
    return std::chrono::duration<Seconds>(time).count();
}

} // namespace

ServerMeter::ServerMeter(LocalGame& game) : game(game)
{
    counters += game.backends.get<LocalWeb>().Requested.connect([this] { ++webRequests; });
    counters += game.server.log.Written.connect([this] { ++logLines; });
}

void ServerMeter::stepServer(Duration elapsed)
{
    const Duration began = readStopwatch();
    game.server.step(elapsed);
    frames.time += readStopwatch() - began;
    ++frames.runs;

    periodSoFar += elapsed;
    if (periodSoFar < REPORT_PERIOD)
        return;
    if (Reported.hasHandlers())
        Reported.fire(gather(inSeconds(periodSoFar)));
    startPeriod();
}

void ServerMeter::enterScript(const std::string& name)
{
    chargeRunningScript();
    running.push_back(&scripts[name]);
    ++running.back()->runs;
}

void ServerMeter::leaveScript()
{
    chargeRunningScript();
    running.pop_back();
}

// In virtual time each reading is one tick later, so that the same steps give the same figures.
ServerMeter::Duration ServerMeter::readStopwatch()
{
    if (game.options.runsInRealTime)
        return std::chrono::steady_clock::now().time_since_epoch();
    return virtualStopwatch += VIRTUAL_TICK;
}

void ServerMeter::chargeRunningScript()
{
    const Duration now = readStopwatch();
    const Duration passed = now - std::exchange(chargedUntil, now);
    if (!running.empty())
        running.back()->time += passed;
}

Record ServerMeter::gather(Seconds period) const
{
    Record scriptFigures;
    Usage allScripts;
    for (const auto& [name, usage] : scripts) {
        scriptFigures[name] = List{100 * inSeconds(usage.time) / period, usage.runs / period};
        allScripts.time += usage.time;
        allScripts.runs += usage.runs;
    }
    const auto jobFigures = [period](const Usage& usage) {
        const Seconds busy = inSeconds(usage.time);
        return List{busy / period, usage.runs / period, busy / std::max(usage.runs, 1)};
    };
    return {
        {"Players", game.world->players->all().size()},
        {"Objects", game.world->workspace->descendants().size()},
        {"Frames Per Sec", frames.runs / period},
        {"Web Requests Per Sec", webRequests / period},
        {"Log Lines Per Sec", logLines / period},
        {"Scripts", scriptFigures},
        {"Jobs", Record{{"Frame", jobFigures(frames)}, {"Script Tasks", jobFigures(allScripts)}}},
    };
}

void ServerMeter::startPeriod()
{
    periodSoFar = {};
    frames = {};
    webRequests = 0;
    logLines = 0;
    for (auto& [name, usage] : scripts)
        usage = {};
}

} // namespace quelmar::host
