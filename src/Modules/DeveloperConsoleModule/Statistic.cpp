/*
 * Readers turn a report's loosely typed entries into named points, and formatters turn one figure
 * of a point into rounded text. A figure's meaning lies in its place: for scripts, 0 holds the
 * share of activity and 1 the rate, and activityColor relies on that order. Statistic keeps a
 * bounded history, which isActive and activityColor judge by its newest point.
 */
#include "Modules/DeveloperConsoleModule/Statistic.h"

namespace quelmar::console {
namespace {

constexpr double LEAST_ACTIVITY = 0.000001;

std::optional<double> finiteNumber(const Value& value)
{
    const auto number = value.number();
    return number && std::isfinite(*number) ? number : std::nullopt;
}

Point readPoint(const Value& value)
{
    Point point;
    if (const List* figures = value.list()) {
        for (std::size_t index = 0; index < point.size(); ++index)
            point[index] = finiteNumber(argument(*figures, index));
    }
    return point;
}

std::optional<PointsByName> readTable(const Record& report, std::string_view name)
{
    // A missing table gives nothing, while an empty one gives an empty map; StatsTab passes on the
    // second but not the first.
    const auto table = report.find(name);
    if (table == report.end() || !table->second.record())
        return std::nullopt;
    PointsByName points;
    for (const auto& [key, value] : *table->second.record())
        points[key] = readPoint(value);
    return points;
}

// A product that misses a whole number only by the error of floating point is that number: 0.07 x 100 is 7.
double exact(double product)
{
    constexpr double RELATIVE_ERROR = 1e-13;
    const double whole = std::round(product);
    // The tolerance shrinks to nothing around 0, so a tiny share is not taken for zero: 1e-9 x 1e7
    // is 0.01, which formatScriptActivity rounds up to 0.00001%.
    return std::abs(product - whole) <= std::abs(whole) * RELATIVE_ERROR ? whole : product;
}

double nearest(double number)
{
    return std::floor(number + 0.5);
}

} // namespace

void Statistic::add(const Point& point)
{
    Stats.push_back(point);
    if (Stats.size() > MAX_POINTS)
        Stats.pop_front();
}

bool Statistic::isActive() const
{
    // An absent figure compares as less than any number, so it needs no check of its own.
    return !Stats.empty() && (Stats.back()[0] > LEAST_ACTIVITY || Stats.back()[1] > LEAST_ACTIVITY);
}

PointsByName readFigures(const Record& report)
{
    PointsByName points;
    for (const auto& [name, value] : report) {
        if (const auto number = finiteNumber(value))
            points[name] = {number};
    }
    return points;
}

std::optional<PointsByName> readScripts(const Record& report)
{
    auto scripts = readTable(report, "Scripts");
    if (!scripts)
        return std::nullopt;
    for (auto& [name, point] : *scripts) {
        if (auto& percent = point[0])
            *percent /= 100;
    }
    return scripts;
}

std::optional<PointsByName> readJobs(const Record& report)
{
    return readTable(report, "Jobs");
}

std::string formatFigure(double value)
{
    const double scaled = value * 1e4;
    // 0.00003 scales to 0.3 and is shown as a bound instead of rounding to 0; zero itself goes on
    // to the rounding.
    return scaled > 0 && scaled < 1 ? "<0.0001" : numberToText(nearest(scaled) / 1e4);
}

std::string formatScriptActivity(double fraction)
{
    return numberToText(std::ceil(exact(fraction * 1e7)) / 1e5) + "%";
}

std::string formatScriptRate(double perSecond)
{
    return numberToText(std::floor(exact(perSecond * 1e5)) / 1e5) + "/s";
}

std::string formatDutyCycle(double fraction)
{
    return numberToText(nearest(fraction * 1e7) / 1e5) + "%";
}

std::string formatStepRate(double perSecond)
{
    return numberToText(nearest(perSecond * 1e4) / 1e4) + "/s";
}

std::string formatStepTime(Seconds time)
{
    return numberToText(nearest(time * 1e7) / 1e4) + "ms";
}

Color activityColor(const Statistic& script)
{
    constexpr double BRIGHTNESS = 0.9;
    if (script.Stats.empty() || !script.Stats.back()[0])
        return BLACK;

    // The fourth root spreads out the small shares that most scripts have.
    double heat = *script.Stats.back()[0];
    // With a rate, a share of 0.0001 becomes 0.1, and a share of 0 with a positive rate stays just
    // above white. Without one the share goes on as it is and may exceed 1.
    if (const auto rate = script.Stats.back()[1])
        heat = std::max(std::pow(std::clamp(heat, 0.0, 1.0), 0.25), *rate > 0 ? LEAST_ACTIVITY : 0);

    if (heat <= 0)
        return WHITE;
    if (heat > 1)
        return {1, 0, 0};
    // Red rises until 0.5 and green falls from there: 0.25 gives (0.45, 0.9, 0), and 1 gives (0.9,
    // 0, 0).
    return {BRIGHTNESS * std::min(2 * heat, 1.0), BRIGHTNESS * std::min(2 - 2 * heat, 1.0), 0};
}

} // namespace quelmar::console
