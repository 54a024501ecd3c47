#include "Modules/DeveloperConsoleModule/Console.h"

#include "platform/services/ScriptExecution.h"

namespace quelmar::console {
namespace {

constexpr const char* CLOSE_ACTION = "QMRDevConsoleCloseAction";
constexpr std::size_t SHORTEST_COMMAND = 2;

} // namespace

Console::Console(const Primitives& make, const Ref<Object>& parent, const Permissions& permissions,
                 MessagesAndStats& sources)
    : client(make.client),
      backupMouse(client, parent),
      window(make, parent),
      options(make, window.options),
      strip(make, window)
{
    window.ExitClicked.connect([this] { SetVisible(false); });
    addLogTabs(permissions, sources);
    if (sources.StatsSyncServer)
        addStatsTabs(permissions, *sources.StatsSyncServer);
}

void Console::SetVisible(bool visible)
{
    if (visible == isVisible())
        return;
    backupMouse.setConsoleVisible(visible);
    window.setVisible(visible);
    if (visible)
        client.actions.bindPress(CLOSE_ACTION, {Key::PadB}, [this] { SetVisible(false); });
    else
        client.actions.unbind(CLOSE_ACTION);
}

void Console::addLogTabs(const Permissions& permissions, MessagesAndStats& sources)
{
    if (auto& source = sources.OutputMessageSyncLocal)
        logTabs.emplace_back(strip, options, TabTitle{"Local Log", 60, "LocalLog"}, *source).open();

    LogTab::CommandHandler runOnServer;
    if (permissions.ServerCodeExecutionEnabled) {
        runOnServer = [this](const std::string& text) {
            if (text.size() >= SHORTEST_COMMAND)
                client.services.get<ScriptExecution>().runOnServer(text);
        };
    }
    if (auto& source = sources.OutputMessageSyncServer)
        logTabs.emplace_back(strip, options, TabTitle{"Server Log", 70, "ServerLog"}, *source, runOnServer);
}

void Console::addStatsTabs(const Permissions& permissions, StatsSource& source)
{
    if (permissions.MayViewServerScripts)
        statsTabs.emplace_back(strip, options, source, StatsTab::scripts(options));
    if (permissions.MayViewServerStats)
        statsTabs.emplace_back(strip, options, source, StatsTab::figures(options));
    if (permissions.MayViewServerJobs)
        statsTabs.emplace_back(strip, options, source, StatsTab::jobs(options));
}

} // namespace quelmar::console
