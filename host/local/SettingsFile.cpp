/*
 * Loads preferences from a JSON file into UserSettings and writes them back after a change. The
 * constructor settles the path, loads, and only then listens, so loaded values do not count as
 * changes. A change just raises a flag, and saveIfChanged() turns it into one write. The record
 * read at loading stays in memory as the base of later saves, so keys that match no property
 * survive.
 */
#include "local/SettingsFile.h"

#include "platform/runtime/Json.h"
#include "platform/tree/Create.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quelmar::host {
namespace {

namespace fs = std::filesystem;

struct Range {
    std::string_view name;
    double lowest = 0;
    double highest = 0;
};

constexpr Range RANGES[]{
    {"MouseSensitivity", 0, 100},
    {"MasterVolume", 0, 1},
    {"QualityLevel", 0, 10},
    {"FrameRateCap", -1, 1000},
};

// A setting without a row in RANGES passes unchecked. For FrameRateCap, -1 and 60 pass while 0 is
// refused, although it lies between the limits.
bool isInRange(std::string_view name, const Value& value)
{
    const auto* range = std::ranges::find(RANGES, name, &Range::name);
    if (range == std::end(RANGES))
        return true;
    const bool stopsTheGame = name == "FrameRateCap" && value.number() == 0;
    return value.number() >= range->lowest && value.number() <= range->highest && !stopsTheGame;
}

// Without those that every object has.
std::vector<PropertyBase*> preferencesOf(const UserSettings& settings)
{
    // Compared by address, so these four are neither loaded nor saved.
    const PropertyBase* const common[]{&settings.Name, &settings.Parent, &settings.Saved, &settings.CoreOnly};
    auto properties = settings.properties();
    std::erase_if(properties, [&](const PropertyBase* property) { return std::ranges::count(common, property) > 0; });
    return properties;
}

bool writeDurably(const fs::path& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    // fsync comes before the caller's rename, so that the final name does not point to text still
    // on its way to the disk.
    const bool written = std::fputs(text.c_str(), file) >= 0 && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closed first, whatever written says; the other way round, a failed write would leave the
    // file open.
    return std::fclose(file) == 0 && written;
}

} // namespace

SettingsFile::SettingsFile(fs::path file, UserSettings& settings, Log& log)
    : path(std::move(file)), settings(settings), log(log)
{
    // A link is followed, so that saving replaces its target.
    std::error_code error;
    // canonical() fails while the file does not exist yet, and the path then stays as given.
    if (const fs::path target = fs::canonical(path, error); !error)
        path = target;
    if (fs::exists(path, error) && !fs::is_regular_file(path, error))
        throw Error("the settings cannot be kept in " + path.string() + ": it is not a file");
    if (fs::exists(path, error))
        load();
    connections += settings.PropertyChanged.connect([this] { changed = true; });
}

std::optional<fs::path> SettingsFile::usualPath()
{
    const fs::path name = "quelmar/settings.json";
    // A relative XDG_CONFIG_HOME is ignored. With HOME=/home/u the result is
    // /home/u/.config/quelmar/settings.json.
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder == '/')
        return folder / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return home / (".config" / name);
    return std::nullopt;
}

void SettingsFile::load()
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    const Value content = tryDecodeJson(text.str()).value_or(Value());
    // JSON that is valid but no record, such as a list, counts as damaged too.
    if (!content.record())
        return keepAside();
    stored = *content.record();
    for (PropertyBase* property : preferencesOf(settings)) {
        if (stored.contains(property->name()))
            apply(*property, content[property->name()]);
    }
}

void SettingsFile::apply(PropertyBase& property, const Value& value)
{
    try {
        if (!isInRange(property.name(), value))
            throw Error("out of range");
        property.write(value);
    } catch (const Error&) {
        log.warn("The setting " + std::string(property.name()) + " in " + path.string() +
                 " is not valid; its default applies");
    }
}

void SettingsFile::keepAside()
{
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    // Earlier copies are kept: after ".damaged" come ".damaged-2", ".damaged-3" and so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);
    fs::rename(path, aside, error);
    log.warn("The settings file " + path.string() + " is damaged and the defaults apply; " +
             (error ? "it could not be kept aside: " + error.message() : "it is kept as " + aside));
}

void SettingsFile::saveIfChanged()
{
    // The flag falls before the attempt, so a failed save is tried again only after another
    // change.
    if (std::exchange(changed, false))
        save();
}

void SettingsFile::save()
{
    for (const PropertyBase* property : preferencesOf(settings))
        stored[std::string(property->name())] = property->read();

    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The draft lies in the same folder because a rename cannot cross file systems; the process
    // number keeps two running hosts from sharing a draft.
    const fs::path draft = path.string() + ".new-" + std::to_string(getpid());
    if (writeDurably(draft, encodeJson(stored) + '\n'))
        fs::rename(draft, path, error);
    else
        error.assign(errno, std::generic_category());
    if (!error)
        return;
    if (!std::exchange(hasWarned, true))
        log.warn("The settings could not be saved to " + path.string() + ": " + error.message());
    fs::remove(draft, error);
}

} // namespace quelmar::host
