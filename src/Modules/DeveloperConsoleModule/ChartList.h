// A side menu of statistics, and beside it the charts of the one that was pressed.
#pragma once

#include "Modules/DeveloperConsoleModule/Chart.h"

#include <list>

namespace quelmar::console {

class ChartList {
public:
    struct Configuration {
        std::vector<ChartKind> charts; // of a statistic's page, from the top
        std::function<Color(const Statistic&)> GetNotifyColor;
        std::function<bool(const Statistic&)> FilterButton;
    };

    ChartList(const Primitives& make, Configuration config);

    // Takes the newest point of every statistic that exists now; the others are forgotten.
    void UpdateStats(const PointsByName& newStats);

    // Lays out the buttons that pass the filter, by name.
    void Refresh();

    // Points are gathered all the time; buttons and charts exist only while the list is visible.
    void SetVisible(bool visible);

    Event<std::optional<double>> PageChanged; // the height of the open page, if there is one

    const Ref<quelmar::Frame> Frame;
    const Ref<quelmar::Frame> SideMenu;

private:
    struct Listed {
        Statistic statistic;
        Ref<TextButton> button;
        Ref<quelmar::Frame> notifyStrip;
    };

    struct Page {
        Listed* of = nullptr;
        Ref<quelmar::Frame> frame;
        std::list<Chart> charts;
    };

    void addButton(Listed& listed);
    void removeButton(Listed& listed);
    void openPage(Listed& listed);
    void closePage();

    const Primitives& make;
    Configuration Config;
    Ref<quelmar::Frame> pageArea;
    Ref<ScrollingFrame> buttonList;
    std::map<std::string, Listed> ChartStats;
    std::optional<Page> page;
    bool Visible = false;
};

} // namespace quelmar::console
