// The server's statistics: reading them from its reports, and writing their values as texts and colours.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

// Up to three figures, such as an activity and a rate. Those that are present are finite.
using Point = std::array<std::optional<double>, 3>;
using PointsByName = std::map<std::string, Point>;

struct Statistic {
    // As many as a chart has room for.
    static constexpr std::size_t MAX_POINTS = 124;

    void add(const Point& point);

    // Whether its newest point shows any activity or rate.
    bool isActive() const;

    std::string Name;
    std::deque<Point> Stats; // oldest first
};

// The entries that are numbers.
PointsByName readFigures(const Record& report);

// Each gives nothing for a report that does not cover its subject.
std::optional<PointsByName> readScripts(const Record& report); // with the activity as a fraction
std::optional<PointsByName> readJobs(const Record& report);

std::string formatFigure(double value);
std::string formatScriptActivity(double fraction);
std::string formatScriptRate(double perSecond);
std::string formatDutyCycle(double fraction);
std::string formatStepRate(double perSecond);
std::string formatStepTime(Seconds time);

// White for an idle script, then from green through yellow to red.
Color activityColor(const Statistic& script);

} // namespace quelmar::console
