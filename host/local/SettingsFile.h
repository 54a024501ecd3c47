// Keeps the user's settings in a JSON file, by property name.
#pragma once

#include "platform/UserSettings.h"
#include "platform/runtime/Log.h"

#include <filesystem>

namespace quelmar::host {

class SettingsFile {
public:
    // Loads the file. One that is damaged is kept aside, as "NAME.damaged", and the defaults apply.
    SettingsFile(std::filesystem::path path, UserSettings& settings, Log& log);

    // Replaces the file in one move, so that it is never seen half written.
    void saveIfChanged();

    // Under $XDG_CONFIG_HOME, or its default; nothing for a user without a home.
    static std::optional<std::filesystem::path> usualPath();

private:
    void load();
    void apply(PropertyBase& property, const Value& value);
    void keepAside();
    void save();

    std::filesystem::path path;
    UserSettings& settings;
    Log& log;
    Record stored; // also what this version does not know, which is written back
    bool changed = false;
    bool hasWarned = false;
    Connections connections;
};

} // namespace quelmar::host
