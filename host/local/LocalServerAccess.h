// One client's way to the local server's log, statistics and command line. The server checks the sender's right
// whenever a request arrives and whenever it is about to send.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ScriptExecution.h"
#include "platform/services/ServerLog.h"
#include "platform/services/ServerStatistics.h"

namespace quelmar::host {

class LocalServerLog : public ServerLog {
public:
    explicit LocalServerLog(LocalClient& local) : local(local) {}

    void requestOutput() override;

private:
    void send(const LogEntry& entry);

    LocalClient& local;
    Connections subscription;
};

class LocalServerStatistics : public ServerStatistics {
public:
    explicit LocalServerStatistics(LocalClient& local) : local(local) {}

    void setWanted(bool wanted) override;

private:
    void send(const Record& report);

    LocalClient& local;
    Connections subscription;
};

// The server's script language is the game's steps. A bad step is an error in the server's log.
class LocalScriptExecution : public ScriptExecution {
public:
    explicit LocalScriptExecution(LocalClient& local) : local(local) {}

    void runOnServer(const std::string& text) override;

private:
    void run(const std::string& text);

    LocalClient& local;
};

} // namespace quelmar::host
