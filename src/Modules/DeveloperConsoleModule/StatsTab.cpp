/*
 * A Subject holds what differs between the tabs: the title, the option group, the reader and the
 * chart configuration. The constructor wires one up, so that each report passes through the
 * subject's reader into the chart list, whether the tab is open or not. Changed filters refresh
 * the list, and opening or closing the tab reaches it through setOpen.
 */
#include "Modules/DeveloperConsoleModule/StatsTab.h"

namespace quelmar::console {
namespace {

// For statistics that have no measure of activity.
ChartList::Configuration plainList(const Options& options, std::vector<ChartKind> charts)
{
    // The filter keeps a reference to the options, so they must outlive each list that is made
    // from this configuration.
    return {
        .charts = std::move(charts),
        .GetNotifyColor = [](const Statistic&) { return Color::grey(0.5); },
        .FilterButton = [&options](const Statistic& statistic) { return options.textFilter(statistic.Name); },
    };
}

} // namespace

StatsTab::Subject StatsTab::scripts(const Options& options)
{
    const ChartList::Configuration list{
        .charts = {{"Script Activity", 0, formatScriptActivity}, {"Script Rate", 1, formatScriptRate}},
        .GetNotifyColor = activityColor,
        .FilterButton = [&options](const Statistic& script) { return options.scriptStatFilter(script); },
    };
    return {{"Server Scripts", 80, "ServerScripts"}, OptionGroup::Scripts, readScripts, list};
}

StatsTab::Subject StatsTab::figures(const Options& options)
{
    const std::vector<ChartKind> charts{{"", 0, formatFigure}};
    return {{"Server Stats", 70, "ServerStats"}, OptionGroup::None, readFigures, plainList(options, charts)};
}

StatsTab::Subject StatsTab::jobs(const Options& options)
{
    const std::vector<ChartKind> charts{
        {"Duty Cycle", 0, formatDutyCycle},
        {"Steps Per Sec", 1, formatStepRate},
        {"Step Time", 2, formatStepTime},
    };
    return {{"Server Jobs", 70, "ServerJobs"}, OptionGroup::None, readJobs, plainList(options, charts)};
}

// The tab takes its body from the list's frame, so `list` must stay declared before `tab`. The
// callbacks hold `this`, which ties the object to its address.
StatsTab::StatsTab(TabStrip& strip, Options& options, StatsSource& source, const Subject& subject)
    : options(options),
      optionGroup(subject.optionGroup),
      list(strip.make, subject.list),
      tab(strip.AddTab(subject.title, list.Frame, bindMethod(this, &StatsTab::setOpen)))
{
    list.SideMenu->Parent = strip.window.container; // where it does not scroll with the charts
    list.PageChanged.connect([body = strip.window.body](std::optional<double> height) {
        body->Size = height ? Dim2(1, 0, 0, *height) : FULL_SIZE;
    });
    options.textFilterChanged.connect(&list, &ChartList::Refresh);
    options.scriptStatFilterChanged.connect(&list, &ChartList::Refresh);

    source.GetStats();
    // The reader is copied, since `subject` need not live until a report arrives. A report without
    // this subject leaves the charts as they are.
    source.StatsReceived.connect([this, read = subject.read](const Record& report) {
        if (const auto points = read(report))
            list.UpdateStats(*points);
    });
    tab.SetVisible(true);
}

void StatsTab::setOpen(bool open)
{
    if (open) {
        // Tab::SetOpen applies this value once the callback has returned, so it replaces the one
        // saved at the last closing.
        tab.SavedScrollbarValue = 0; // charts are read from the top
        options.setShownOptionTypes(optionGroup);
    }
    list.SetVisible(open);
}

} // namespace quelmar::console
