// A bar chart of one figure of a statistic, with its title and its newest value.
#pragma once

#include "Modules/DeveloperConsoleModule/Primitives.h"
#include "Modules/DeveloperConsoleModule/Statistic.h"

namespace quelmar::console {

struct ChartKind {
    std::string title;     // when empty, the statistic's name
    std::size_t statIndex; // within a point, from 0
    std::string (*pointToString)(double);
};

class Chart {
public:
    // Draws the points so far. The statistic must outlive the chart.
    Chart(const Primitives& make, const Statistic& statistic, const ChartKind& kind);

    void OnPointAdded();

    const Ref<quelmar::Frame> Frame;

private:
    // Each new bar takes the next slot, and their holder slides along, so that the older bars need not be moved.
    struct Bar {
        Ref<quelmar::Frame> frame;
        double value = 0;
        double slot = 0;
    };

    Ref<quelmar::Frame> makeGraph() const;
    void addBar(const Point& point);
    void draw(const Bar& bar, const Motion& motion) const;
    void showNewest(const Motion& motion);
    void rescale(const Motion& motion);

    const Primitives& make;
    const Statistic& statistic;
    ChartKind kind;
    Ref<TextLabel> current;
    Ref<quelmar::Frame> holder;
    std::deque<Bar> bars;
    double scale = 1;
    double nextSlot = 0;
};

} // namespace quelmar::console
