#include "local/LocalServerAccess.h"

#include "local/PlaceManagers.h"
#include "local/ServerMeter.h"
#include "local/steps/GameSteps.h"

namespace quelmar::host {
namespace {

bool mayManage(const LocalClient& local)
{
    return local.game.backends.get<PlaceManagers>().includes(local.client.localPlayer);
}

// Runs the job on a later frame, as the engine's own code.
void carry(LocalClient& local, Job job)
{
    local.game.later([job = std::move(job)] { Task::outside(job); });
}

} // namespace

void LocalServerLog::requestOutput()
{
    carry(local, [this] {
        if (!mayManage(local) || !subscription.empty())
            return;
        Log& log = local.game.server.log;
        for (const LogEntry& entry : log.history())
            send(entry);
        subscription += log.Written.connect(this, &LocalServerLog::send);
    });
}

void LocalServerLog::send(const LogEntry& entry)
{
    if (!mayManage(local))
        return;
    const auto stamp = std::chrono::seconds(static_cast<std::int64_t>(entry.time)) - local.game.server.utcOffset;
    carry(local, [this, entry, stamp] { Received.fire(entry.text, entry.level, stamp); });
}

void LocalServerStatistics::setWanted(bool wanted)
{
    carry(local, [this, wanted] {
        subscription.clear();
        if (wanted && mayManage(local))
            subscription += local.game.backends.get<ServerMeter>().Reported.connect(this, &LocalServerStatistics::send);
    });
}

void LocalServerStatistics::send(const Record& report)
{
    if (mayManage(local))
        carry(local, [this, report] { Received.fire(report); });
}

void LocalScriptExecution::runOnServer(const std::string& text)
{
    carry(local, [this, text] {
        if (mayManage(local) && local.game.server.flags.isOn("ConsoleCodeExecutionEnabled"))
            run(text);
    });
}

void LocalScriptExecution::run(const std::string& text)
{
    Log& log = local.game.server.log;
    log.info("> " + text);
    std::string failure;
    try {
        return runGameStep(local, text);
    } catch (const Error& error) {
        failure = error.what();
    }
    log.error(failure);
}

} // namespace quelmar::host
