/*
 * Draws a rolling bar chart for each figure in the server's statistics records, inside the log box
 * it is given. Once listening starts, every record adds one value to the chart of each figure it
 * holds, and a name seen for the first time gets a chart below the others. The listener connection
 * doubles as the on and off state, so starting or stopping twice has no further effect.
 */
#include "CoreScripts/DeveloperConsole/OlderCharts.h"

#include "CoreScripts/DeveloperConsole/OlderLook.h"
#include "Modules/DeveloperConsoleModule/Statistic.h"
#include "platform/services/ServerStatistics.h"

namespace quelmar::console::older {
namespace {

constexpr std::size_t BAR_COUNT = 40;
// One more than is drawn: the oldest kept value has no bar but still counts towards the maximum
// and minimum.
constexpr std::size_t KEPT_VALUES = BAR_COUNT + 1;
// Keeps the division in updateChart away from zero when all values are zero or negative.
constexpr double SMALLEST_MAXIMUM = 0.0001;

constexpr double MARGIN = 5;
constexpr double CHART_PITCH = 110;
constexpr double BAR_WIDTH = 5;
constexpr double TALLEST_BAR = 40;
constexpr double BASELINE = 97;

Ref<TextLabel> makeFigure(const std::string& name, double top)
{
    return caption({
        prop::Name = name,
        prop::Position = {0, 5, 0, top},
        prop::Size = {0, 100, 0, 15},
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = AlignY::Top,
    });
}

} // namespace

void OlderCharts::initStatsListener()
{
    auto* statistics = client.services.find<ServerStatistics>();
    if (!statistics || !listener.empty())
        return;
    // The handler is connected before records are asked for, so the first one is not missed.
    listener += statistics->Received.connect(this, &OlderCharts::refreshCharts);
    statistics->setWanted(true);
}

void OlderCharts::removeStatsListener()
{
    if (listener.empty())
        return;
    listener.clear();
    client.services.get<ServerStatistics>().setWanted(false);
    clearCharts();
}

void OlderCharts::refreshCharts(const Record& stats)
{
    for (const auto& [name, point] : readFigures(stats)) {
        // makeChart runs before the name enters the map, so chartsHeight() counts the charts
        // already there: the third chart is placed at 5 + 110 * 2 = 225.
        if (!charts.contains(name))
            charts.emplace(name, makeChart(name));
        updateChart(charts.at(name), point.front().value());
    }
    logBox.setContent(chartsHeight(), logBox.offset());
}

OlderCharts::Chart OlderCharts::makeChart(const std::string& name) const
{
    Chart chart{
        .maximum = makeFigure("ChartMaxValue", 15),
        .minimum = makeFigure("ChartMinValue", 27),
        .current = makeFigure("ChartValue", 39),
    };
    chart.frame = panel<Frame>({
        prop::Name = "ChartFrame",
        prop::Position = {0, MARGIN, 0, chartsHeight()},
        prop::Size = {0, 250, 0, 100},
        prop::BackgroundTransparency = 0.5,
        prop::BorderColor = WHITE,
        panel<TextLabel>({
            prop::Name = "TitleText",
            prop::Size = {1, 0, 0, 15},
            prop::BackgroundTransparency = 0.5,
            prop::BackgroundColor = {1, 0, 0},
            prop::Text = name,
            prop::TextAlignY = AlignY::Top,
        }),
        chart.maximum,
        chart.minimum,
        chart.current,
        prop::Parent = logBox.holder,
    });
    // The bars are made once and stay hidden until there are enough values to reach them.
    while (chart.bars.size() < BAR_COUNT) {
        chart.bars.push_back(panel<TextLabel>({
            prop::Name = "StatsChartBar",
            prop::Visible = false,
            prop::BackgroundColor = {0, 1, 0},
            prop::Parent = chart.frame,
        }));
    }
    return chart;
}

void OlderCharts::updateChart(Chart& chart, double newest)
{
    chart.values.push_front(newest);
    if (chart.values.size() > KEPT_VALUES)
        chart.values.pop_back();

    const double maximum = std::max(std::ranges::max(chart.values), SMALLEST_MAXIMUM);
    chart.maximum->Text = "Max: " + numberToText(maximum);
    chart.minimum->Text = "Min: " + numberToText(std::ranges::min(chart.values));
    chart.current->Text = "Current: " + numberToText(newest);

    for (std::size_t index = 0; index < std::min(chart.values.size(), BAR_COUNT); ++index) {
        // The largest value fills 40 pixels: with a maximum of 8, a value of 2 gives a bar of 10
        // whose top is at 97 - 10 = 87. A negative value gets no height.
        const double height = TALLEST_BAR * (std::max(chart.values[index], 0.0) / maximum);
        // The newest value stands leftmost, at 6, and the fortieth at 240, which ends at 245 in a
        // frame 250 wide.
        const double left = (BAR_WIDTH + 1) * static_cast<double>(index + 1);
        TextLabel& bar = *chart.bars[index];
        bar.Visible = true;
        bar.Position = {0, left, 0, BASELINE - height};
        bar.Size = {0, BAR_WIDTH, 0, height};
    }
}

void OlderCharts::clearCharts()
{
    for (const auto& [name, chart] : std::exchange(charts, {}))
        chart.frame->destroy();
    logBox.setContent(0, 0);
}

double OlderCharts::chartsHeight() const
{
    // Counting is enough to find the next free slot because charts are removed all together, never
    // singly.
    return MARGIN + CHART_PITCH * static_cast<double>(charts.size());
}

} // namespace quelmar::console::older
