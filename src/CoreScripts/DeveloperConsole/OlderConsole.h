// The console of games that have the console module switched off: one window with three views.
#pragma once

#include "CoreScripts/DeveloperConsole/OlderCharts.h"
#include "CoreScripts/DeveloperConsole/OlderLook.h"
#include "CoreScripts/DeveloperConsole/OlderOptions.h"
#include "CoreScripts/DeveloperConsole/OlderWindow.h"
#include "Modules/DeveloperConsoleModule/LineLabels.h"
#include "Modules/DeveloperConsoleModule/Permissions.h"

namespace quelmar {
class ServerLog;
}

namespace quelmar::console::older {

class OlderConsole {
public:
    OlderConsole(Client& client, const Ref<Frame>& container, const Permissions& permissions);

    // The window keeps its place, its size, its view and its options.
    void setVisible(bool visible);

private:
    static constexpr std::size_t MAX_LIST_SIZE = 1000;

    enum ViewId { LOCAL_CONSOLE, SERVER_CONSOLE, SERVER_STATS };

    struct View {
        Ref<TextButton> button;
        double offset = 0; // while another view is the current one
    };

    void addViewButton(ViewId view, const std::string& name, const std::string& text, double left);
    void followLogs();
    void addMessage(ViewId view, MessageRecord message);
    void onWheel(const Input& input, bool);
    void runCommand(const std::string& text);

    void switchTo(ViewId view);
    void showCurrentView(double offset);
    bool shouldShowCommandBar() const;
    bool showsLog() const { return window.container->Visible && currentView != SERVER_STATS; }
    void refreshTextHolder();
    void layOutLines(double offset);

    Client& client;
    ServerLog& serverLog;
    const Permissions permissions;
    OlderWindow window;
    LogBox& logBox = window.logBox;
    OlderOptions options;
    OlderCharts charts;
    LineLabels labels;
    std::array<View, 3> views;
    std::array<MessageList, 2> lists{MessageList(MAX_LIST_SIZE), MessageList(MAX_LIST_SIZE)}; // of the log views
    ViewId currentView = LOCAL_CONSOLE;
    std::size_t longestList = 0; // of those laid out so far
    bool relayoutIsQueued = false;
    bool serverOutputRequested = false;
};

} // namespace quelmar::console::older
