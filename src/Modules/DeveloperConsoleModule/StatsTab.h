// A tab that charts one part of the server's statistics. It gathers them also while it is closed.
#pragma once

#include "Modules/DeveloperConsoleModule/ChartList.h"
#include "Modules/DeveloperConsoleModule/Options.h"
#include "Modules/DeveloperConsoleModule/Sources.h"
#include "Modules/DeveloperConsoleModule/Tabs.h"

namespace quelmar::console {

class StatsTab {
public:
    struct Subject {
        TabTitle title;
        OptionGroup optionGroup = OptionGroup::None;
        std::function<std::optional<PointsByName>(const Record& report)> read;
        ChartList::Configuration list;
    };

    static Subject scripts(const Options& options);
    static Subject figures(const Options& options);
    static Subject jobs(const Options& options);

    StatsTab(TabStrip& strip, Options& options, StatsSource& source, const Subject& subject);

private:
    void setOpen(bool open);

    Options& options;
    OptionGroup optionGroup;
    ChartList list;
    Tab& tab;
};

} // namespace quelmar::console
