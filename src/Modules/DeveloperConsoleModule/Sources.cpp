/*
 * Feeds the logs and statistics to the consoles, starting each source on its first request.
 * Entries from either log pass through one method, which drops noise, stamps the time and stores
 * the message before announcing it. Sources are created only where the permissions allow.
 */
#include "Modules/DeveloperConsoleModule/Sources.h"

#include "platform/services/ServerLog.h"
#include "platform/services/ServerStatistics.h"

namespace quelmar::console {
namespace {

// Warnings of the engine about which a game's developer can do nothing.
constexpr std::array<std::string_view, 3> NOISE{
    "ClassDescriptor failed to learn",
    "EventDescriptor failed to learn",
    "Type failed to learn",
};

bool isNoise(const LogEntry& entry)
{
    const auto isInText = [&](std::string_view phrase) { return entry.text.find(phrase) != std::string::npos; };
    // Only warnings are dropped; an error with the same phrase is kept.
    return entry.level == LogLevel::Warning && std::ranges::any_of(NOISE, isInText);
}

} // namespace

const MessageList& MessageSource::GetMessages()
{
    // Marked before the attempt, so a failed start is not repeated and a second call cannot
    // connect twice.
    if (std::exchange(Attempted, true))
        return Messages;
    if (side == Side::Client)
        followClientLog();
    else
        followServerLog();
    return Messages;
}

void MessageSource::followClientLog()
{
    // The history goes in before the connection is made, which keeps older entries ahead of new
    // ones.
    for (const LogEntry& entry : client.log.history())
        add(entry);
    client.log.Written.connect(this, &MessageSource::add);
}

void MessageSource::followServerLog()
{
    auto& serverLog = client.services.get<ServerLog>();
    // The time sent along is ignored, and lines are stamped with the client's clock on arrival.
    serverLog.Received.connect([this](const std::string& text, LogLevel level, std::chrono::seconds) {
        add({text, level, client.tasks.now()});
    });
    // Asked for only after connecting, so that no reply can come before there is a listener.
    serverLog.requestOutput();
}

void MessageSource::add(const LogEntry& entry)
{
    if (isNoise(entry))
        return;
    Messages.add({entry.text, ConvertTimeStamp(entry.time), entry.level});
    MessageAdded.fire();
}

void StatsSource::GetStats()
{
    // Set even if the service is then not found, in which case later calls do nothing.
    if (std::exchange(isStarted, true))
        return;
    if (auto* statistics = client.services.find<ServerStatistics>()) {
        statistics->Received.connect([this](const Record& stats) { StatsReceived.fire(stats); });
        statistics->setWanted(true);
    }
}

MessagesAndStats::MessagesAndStats(Client& client, const Permissions& permissions)
{
    if (permissions.MayViewClientLog)
        OutputMessageSyncLocal.emplace(client, MessageSource::Side::Client);
    if (permissions.MayViewServerLog)
        OutputMessageSyncServer.emplace(client, MessageSource::Side::Server);
    // One source serves all three kinds of statistics, so any one of the rights is enough to
    // create it.
    if (permissions.MayViewServerStats || permissions.MayViewServerScripts || permissions.MayViewServerJobs)
        StatsSyncServer.emplace(client);
}

} // namespace quelmar::console
