// Between the values that are saved and the steps and entries that the Settings page shows.
#pragma once

#include <algorithm>
#include <string>

namespace quelmar::menu {

inline constexpr int SLIDER_STEPS = 10;

double sensitivityAt(int step);
double volumeAt(int step);

// The highest step that does not exceed the value, else the lowest step: 1 for the sensitivity, 0 for the volume.
int sensitivityStep(double sensitivity);
int volumeStep(double volume);

// The renderer's level for a quality step from 1 to 10.
int rendererLevelAt(int step, int maxLevel);

// At most 32 bytes, and never half a character.
std::string shortenedName(const std::string& name);

// Where the value stands in a widget's list, counting from 1; the first entry when it is not there.
int entryOf(const auto& values, const auto& value)
{
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? 1 : static_cast<int>(found - values.begin()) + 1;
}

} // namespace quelmar::menu
