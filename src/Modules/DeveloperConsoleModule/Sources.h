// Where the consoles get their logs and statistics. A source starts on its first use and then stays live.
#pragma once

#include "Modules/DeveloperConsoleModule/Messages.h"
#include "Modules/DeveloperConsoleModule/Permissions.h"

namespace quelmar::console {

inline constexpr std::size_t MAX_LINES = 2048;

class MessageSource {
public:
    enum class Side { Client, Server };

    MessageSource(Client& client, Side side) : client(client), side(side) {}

    // The same list on every call. When the first call fails, the list stays empty.
    const MessageList& GetMessages();

    Event<> MessageAdded; // the list holds it by then

private:
    void followClientLog();
    void followServerLog();
    void add(const LogEntry& entry);

    Client& client;
    Side side;
    bool Attempted = false;
    MessageList Messages{MAX_LINES};
};

class StatsSource {
public:
    explicit StatsSource(Client& client) : client(client) {}

    // Has the server send its statistics for the rest of the game.
    void GetStats();

    Event<Record> StatsReceived;

private:
    Client& client;
    bool isStarted = false;
};

// A source is absent when the viewer has no right to it.
struct MessagesAndStats {
    MessagesAndStats(Client& client, const Permissions& permissions);

    std::optional<MessageSource> OutputMessageSyncLocal;
    std::optional<MessageSource> OutputMessageSyncServer;
    std::optional<StatsSource> StatsSyncServer;
};

} // namespace quelmar::console
