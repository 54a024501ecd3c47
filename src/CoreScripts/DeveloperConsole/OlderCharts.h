// The older console's statistics view: a small bar chart for each number that the server reports.
#pragma once

#include "CoreScripts/DeveloperConsole/LogBox.h"

namespace quelmar::console::older {

class OlderCharts {
public:
    OlderCharts(Client& client, LogBox& logBox) : client(client), logBox(logBox) {}

    // Does nothing without a connection to a server.
    void initStatsListener();

    // Also removes every chart.
    void removeStatsListener();

private:
    struct Chart {
        Ref<Frame> frame;
        Ref<TextLabel> maximum;
        Ref<TextLabel> minimum;
        Ref<TextLabel> current;
        std::vector<Ref<TextLabel>> bars; // from the left
        std::deque<double> values;        // newest first
    };

    void refreshCharts(const Record& stats);
    Chart makeChart(const std::string& name) const;
    static void updateChart(Chart& chart, double newest);
    void clearCharts();
    double chartsHeight() const;

    Client& client;
    LogBox& logBox;
    std::map<std::string, Chart> charts;
    Connections listener;
};

} // namespace quelmar::console::older
