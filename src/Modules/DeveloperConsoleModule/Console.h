// One developer console: a window with the tabs that its viewer may see. It lives until the game ends.
#pragma once

#include "Modules/DeveloperConsoleModule/BackupMouse.h"
#include "Modules/DeveloperConsoleModule/LogTab.h"
#include "Modules/DeveloperConsoleModule/StatsTab.h"

namespace quelmar::console {

class Console {
public:
    // Starts hidden.
    Console(const Primitives& make, const Ref<Object>& parent, const Permissions& permissions,
            MessagesAndStats& sources);

    bool isVisible() const { return window.Frame->Visible; }
    void SetVisible(bool visible);

private:
    void addLogTabs(const Permissions& permissions, MessagesAndStats& sources);
    void addStatsTabs(const Permissions& permissions, StatsSource& source);

    Client& client;
    BackupMouse backupMouse;
    Window window;
    Options options;
    TabStrip strip;
    std::list<LogTab> logTabs;
    std::list<StatsTab> statsTabs;
};

} // namespace quelmar::console
