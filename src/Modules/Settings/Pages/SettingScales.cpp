#include "Modules/Settings/Pages/SettingScales.h"

#include "platform/Platform.h"

namespace quelmar::menu {
namespace {

// A value may come back from storage a hair below what its step wrote.
constexpr double ROUNDING_SLACK = 1e-6;

int stepOf(double value, double (*valueAt)(int), int lowestStep)
{
    int step = lowestStep;
    while (step < SLIDER_STEPS && valueAt(step + 1) <= value + ROUNDING_SLACK)
        ++step;
    return step;
}

} // namespace

double sensitivityAt(int step)
{
    return (3 * step * step + 8 * step + 20) / 100.0;
}

double volumeAt(int step)
{
    return static_cast<double>(step) / SLIDER_STEPS;
}

int sensitivityStep(double sensitivity)
{
    return stepOf(sensitivity, sensitivityAt, 1);
}

int volumeStep(double volume)
{
    return stepOf(volume, volumeAt, 0);
}

// The first step is the renderer's lowest level, and the last reaches the top of a scale of 21.
int rendererLevelAt(int step, int maxLevel)
{
    const int level = (maxLevel - 1) * step / SLIDER_STEPS;
    if (level == 20)
        return 21;
    return step == 1 ? 1 : level;
}

std::string shortenedName(const std::string& name)
{
    constexpr std::size_t LONGEST = 32;
    constexpr std::string_view ELLIPSIS = "...";
    if (name.size() <= LONGEST)
        return name;
    return std::string(utf8::prefix(name, LONGEST - ELLIPSIS.size())).append(ELLIPSIS);
}

} // namespace quelmar::menu
