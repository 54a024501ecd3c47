/*
 * Runs three views, two logs and the statistics, in one shared log box. Messages are stored by
 * view whether or not they are on screen; those for the current view, and changes of the options
 * or the width, ask for a relayout through refreshTextHolder, which merges requests that come
 * close together. Showing the console or switching views goes straight to showCurrentView, which
 * lays out lines or starts the charts. Each view's offset is saved when it is left and restored
 * when it is entered.
 */
#include "CoreScripts/DeveloperConsole/OlderConsole.h"

#include "platform/services/ScriptExecution.h"
#include "platform/services/ServerLog.h"

namespace quelmar::console::older {
namespace {

constexpr LineLabels::Look LINE_LOOK{.width = {0.98, 0}};
constexpr Seconds RELAYOUT_DELAY = 0.1;
constexpr double WHEEL_STEP = 10;
constexpr double COMMAND_BAR_ROOM = 22;

void showSelected(TextButton& button, bool isSelected)
{
    button.Size = {0, 90, 0, isSelected ? 20 : 17};
    button.BackgroundTransparency = isSelected ? 0.6 : 0.8;
}

} // namespace

OlderConsole::OlderConsole(Client& client, const Ref<Frame>& container, const Permissions& permissions)
    : client(client),
      serverLog(client.services.get<ServerLog>()),
      permissions(permissions),
      window(client, container),
      options(client, window.body),
      charts(client, logBox),
      labels(logBox.holder, LINE_LOOK, [this](const MessageRecord& message) { return options.shows(message.Type); })
{
    addViewButton(LOCAL_CONSOLE, "LocalConsole", "Local Console", 7);
    addViewButton(SERVER_CONSOLE, "ServerConsole", "Server Console", 102);
    addViewButton(SERVER_STATS, "ServerStats", "Server Stats", 197);

    window.ClosePressed.connect([this] { setVisible(false); });
    window.CommandEntered.connect(this, &OlderConsole::runCommand);
    options.Changed.connect([this] {
        // The options decide which messages are shown, so the labels laid out under the old ones
        // must not be reused.
        labels.invalidate();
        refreshTextHolder();
    });
    logBox.holder->AbsoluteSize.onChange([this] {
        if (options.wrapsWords())
            refreshTextHolder();
    });
    client.input.Changed.connect(this, &OlderConsole::onWheel);
    followLogs();
}

void OlderConsole::setVisible(bool visible)
{
    window.container->Visible = visible;
    // A drag still under way must not go on moving things after the window is hidden or shown.
    window.dragging.stop();
    if (visible)
        showCurrentView(logBox.offset());
    else
        charts.removeStatsListener();
}

void OlderConsole::addViewButton(ViewId view, const std::string& name, const std::string& text, double left)
{
    const auto button = panel<TextButton>({
        prop::Name = name,
        prop::Position = {0, left, 0, 5},
        prop::Text = text,
        prop::Parent = window.body,
    });
    showSelected(*button, view == currentView);
    button->Clicked.connect([this, view] { switchTo(view); });
    views[view].button = button;
}

void OlderConsole::followLogs()
{
    const auto AddLocalMessage = [this](const LogEntry& entry) {
        addMessage(LOCAL_CONSOLE, {entry.text, ConvertTimeStamp(entry.time), entry.level});
    };
    const auto AddServerMessage = [this](const std::string& text, LogLevel level, std::chrono::seconds stamp) {
        // Server stamps are shifted by the client's UTC offset before formatting; local entries
        // are formatted as they come.
        const auto localTime = static_cast<Seconds>((stamp + client.utcOffset).count());
        addMessage(SERVER_CONSOLE, {text, ConvertTimeStamp(localTime), level});
    };
    // The history goes in first, so that older lines stand before those written from now on.
    std::ranges::for_each(client.log.history(), AddLocalMessage);
    client.log.Written.connect(AddLocalMessage);
    if (permissions.MayViewServerLog)
        serverLog.Received.connect(AddServerMessage);
}

void OlderConsole::addMessage(ViewId view, MessageRecord message)
{
    lists[view].add(std::move(message));
    if (view == currentView)
        refreshTextHolder();
}

void OlderConsole::onWheel(const Input& input, bool)
{
    const bool isOver = window.container->bounds().touches({input.position, input.position});
    if (input.type == InputType::MouseWheel && window.container->Visible && isOver)
        logBox.changeOffset(WHEEL_STEP * input.delta.Y);
}

void OlderConsole::runCommand(const std::string& text)
{
    if (!permissions.ServerCodeExecutionEnabled)
        return;
    client.services.get<ScriptExecution>().runOnServer(text);
    // Back to the end of the log, where the command's output will appear.
    logBox.setOffset(0);
}

void OlderConsole::switchTo(ViewId view)
{
    // The flag is set only when the first two conditions hold, so the output is requested once, at
    // the first permitted click. This stands before the early return, so it does not depend on a
    // change of view.
    if (view == SERVER_CONSOLE && permissions.MayViewServerLog && !std::exchange(serverOutputRequested, true))
        serverLog.requestOutput();
    if (view == currentView)
        return;

    // Stopping the charts empties the log box, so the statistics view saves offset 0. For a log
    // view the call does nothing, and its true offset is saved next.
    charts.removeStatsListener();
    views[currentView].offset = logBox.offset();
    showSelected(*views[currentView].button, false);
    currentView = view;
    showSelected(*views[currentView].button, true);

    window.commandBar->Visible = shouldShowCommandBar();
    // The room is settled before the lines are laid out, so that the restored offset is clamped
    // against the final height of the box.
    logBox.setRoomBelow(shouldShowCommandBar() ? COMMAND_BAR_ROOM : 0);
    labels.invalidate();
    showCurrentView(views[currentView].offset);
}

void OlderConsole::showCurrentView(double offset)
{
    if (currentView != SERVER_STATS) {
        layOutLines(offset);
        return;
    }
    // Lines and charts share one holder, so the lines must go before charts are put in.
    labels.clear();
    logBox.setContent(0, 0);
    if (permissions.MayViewServerStats)
        charts.initStatsListener();
}

bool OlderConsole::shouldShowCommandBar() const
{
    return permissions.ServerCodeExecutionEnabled && currentView == SERVER_CONSOLE;
}

// A hidden console lays nothing out; it catches up when it is shown.
void OlderConsole::refreshTextHolder()
{
    // Because the log check comes first, a hidden console does not set the flag. Ten messages
    // within a tenth of a second cause one layout.
    if (!showsLog() || std::exchange(relayoutIsQueued, true))
        return;
    client.tasks.delay(RELAYOUT_DELAY, [this] {
        relayoutIsQueued = false;
        // The console may have been hidden, or switched to the statistics, during the delay.
        if (showsLog())
            layOutLines(logBox.offset());
    });
}

void OlderConsole::layOutLines(double offset)
{
    const MessageList& messages = lists[currentView];
    const double height = labels.layOut(messages, options.wrapsWords());

    // While the lists still grow, a reader who has scrolled back keeps looking at the same lines.
    if (offset > 0)
        offset += labels.heightFrom(messages.firstNumber() + longestList);
    // Raised only after its use above, which needs the earlier length. If 50 messages numbered
    // from 0 were laid out before and there are 53 now, heightFrom(50) measures the three new ones
    // and the offset grows by their height. At offset 0 nothing is added, so the view follows the
    // end.
    longestList = std::max(longestList, messages.size());
    logBox.setContent(height, offset);
}

} // namespace quelmar::console::older
