/*
 * Ties one log source to one tab, so that work is done only while somebody can see it. The first
 * opening builds the view and, given a handler, the command line; later openings reuse them.
 * Opening subscribes the view to the options and to the window's visibility, and that in turn
 * decides whether it listens to the source. Closing drops both sets of connections, so each
 * opening reads the options afresh.
 */
#include "Modules/DeveloperConsoleModule/LogTab.h"

namespace quelmar::console {

LogTab::LogTab(TabStrip& strip, Options& options, const TabTitle& title, MessageSource& source,
               CommandHandler onCommand)
    : make(strip.make),
      window(strip.window),
      options(options),
      source(source),
      onCommand(std::move(onCommand)),
      body(make.FolderFrame({prop::Name = title.bodyName})),
      tab(strip.AddTab(title, body, [this](bool open) { open ? onOpened() : onClosed(); }))
{
    tab.SetVisible(true);
}

void LogTab::onOpened()
{
    options.setShownOptionTypes(OptionGroup::Log);
    if (!view)
        buildContents();
    if (commandLine) {
        commandLine->Frame->Visible = true;
        // Leaves a strip free for the command line. Closing gives the full size back, since the
        // content area outlives this tab's turn.
        window.content->Size = {1, 0, 1, -Style::HandleHeight};
    }
    // Set while a newly opened view is still hidden, so that showing it lays the lines out with
    // the right wrapping.
    view->SetTextWrappedEnabled(options.wrapsWords());
    view->SetVisible(true);

    whileOpen += options.messageFilterChanged.connect(&*view, &LogView::refilter);
    whileOpen += options.messageTextWrappedChanged.connect(&*view, &LogView::SetTextWrappedEnabled);
    whileOpen += window.Frame->Visible.onChange(this, &LogTab::followSource);
    followSource();
}

void LogTab::onClosed()
{
    whileOpen.clear();
    whileOnScreen.clear();
    if (view)
        view->SetVisible(false);
    if (commandLine)
        commandLine->Frame->Visible = false;
    window.content->Size = FULL_SIZE;
}

void LogTab::buildContents()
{
    const auto filter = [this](const MessageRecord& message) { return options.messageFilter(message); };
    // GetMessages also starts the source, so an unopened tab never starts it from here.
    view.emplace(make, source.GetMessages(), filter);
    view->Frame->Parent = body;
    view->HeightChanged.connect([this](double height) { window.body->Size = {1, 0, 0, height}; });
    if (!onCommand)
        return;

    commandLine.emplace(make);
    commandLine->Frame->Position = {0, Style::BorderSize, 1, -Style::HandleHeight};
    commandLine->Frame->Size = {1, -Style::HandleHeight - 2 * Style::BorderSize, 0, Style::CommandLineHeight};
    commandLine->Frame->Parent = window.Frame;
    commandLine->CommandInputted.connect(onCommand);
}

// A hidden console does no work for a new line. It catches up when it is shown.
void LogTab::followSource()
{
    // Runs on each change of visibility. Without the clear, connections would pile up with every
    // showing.
    whileOnScreen.clear();
    if (!window.Frame->Visible)
        return;
    whileOnScreen += source.MessageAdded.connect(&*view, &LogView::RefreshMessages);
    view->layOut();
}

} // namespace quelmar::console
