#include "local/Options.h"

#include "local/steps/Step.h"

namespace quelmar::host {
namespace {

struct NamedDevice {
    std::string_view name;
    DeviceKind kind;
};

constexpr NamedDevice DEVICES[]{
    {"desktop", DeviceKind::Desktop},
    {"phone", DeviceKind::Phone},
    {"tablet", DeviceKind::Tablet},
    {"tv", DeviceKind::Tv},
};

struct NamedScreen {
    std::string_view name;
    LoadingScreen screen;
};

constexpr NamedScreen LOADING_SCREENS[]{{"default", LoadingScreen::Default}, {"older", LoadingScreen::Older}};

std::string namesOf(const auto& table)
{
    std::string names;
    for (const auto& row : table)
        names += (names.empty() ? "" : ", ") + std::string(row.name);
    return names;
}

const auto& rowNamed(const auto& table, const std::string& name)
{
    for (const auto& row : table) {
        if (row.name == name)
            return row;
    }
    throw Error('"' + name + "\" is not one of " + namesOf(table));
}

void setFlag(Options& options, const std::string& text)
{
    const std::string name = text.substr(0, text.find('='));
    const std::string state = text.substr(name.size());
    if (name.empty() || !(state.empty() || state == "=on" || state == "=off"))
        throw Error('"' + text + "\" is not NAME or NAME=off");
    options.flags.set(name, state != "=off");
}

struct ValueOption {
    std::string_view name;
    void (*set)(Options&, const std::string& value);
};

constexpr ValueOption VALUE_OPTIONS[]{
    {"--game", [](Options& options, const std::string& name) { options.game = &rowNamed(allGames(), name); }},
    {"--device",
     [](Options& options, const std::string& name) { options.client.device = rowNamed(DEVICES, name).kind; }},
    {"--size", [](Options& options, const std::string& size) { options.client.windowSize = parseWindowSize(size); }},
    {"--loading",
     [](Options& options, const std::string& name) { options.loadingScreen = rowNamed(LOADING_SCREENS, name).screen; }},
    {"--flag", setFlag},
    {"--settings", [](Options& options, const std::string& file) { options.settingsFile = file; }},
    {"--steps", [](Options& options, const std::string& file) { options.stepsFile = file; }},
};

// Takes "--name VALUE" or "--name=VALUE" off the front of the words.
void takeValueOption(Options& options, std::span<const std::string>& words)
{
    const std::string& word = words.front();
    const std::string name = word.substr(0, word.find('='));
    const auto* option = std::ranges::find(VALUE_OPTIONS, name, &ValueOption::name);
    if (option == std::end(VALUE_OPTIONS))
        throw Error("there is no option " + word);
    const bool isJoined = name != word;
    const std::string value = isJoined ? word.substr(name.size() + 1) : words.size() > 1 ? words[1] : "";
    if (value.empty())
        throw Error(name + " needs a value");
    try {
        option->set(options, value);
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
    words = words.subspan(isJoined ? 1 : 2);
}

} // namespace

Options parseOptions(std::span<const std::string> words)
{
    Options options;
    while (!words.empty()) {
        const std::string& word = words.front();
        if (word == "--headless" || word == "--help" || word == "-h") {
            (word == "--headless" ? options.headless : options.wantsHelp) = true;
            words = words.subspan(1);
        } else {
            takeValueOption(options, words);
        }
    }
    for (const std::string_view flag : options.game->flags)
        options.flags.set(std::string(flag), options.flags.find(flag).value_or(true));
    return options;
}

std::string usage()
{
    return "usage: quelmar [options]\n"
           "  --game NAME        " +
           namesOf(allGames()) +
           "\n"
           "  --device NAME      " +
           namesOf(DEVICES) +
           "\n"
           "  --size WxH         the window's size, in place of the device's\n"
           "  --flag NAME[=off]  sets a feature flag; may be repeated\n"
           "  --loading NAME     the loading screen: default or older\n"
           "  --settings FILE    where the user's settings are kept\n"
           "  --headless         no window and virtual time; ends after the last step\n"
           "  --steps FILE|-     steps to play, one a line (see docs/host.md)\n";
}

} // namespace quelmar::host
