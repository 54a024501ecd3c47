// Feature flags by name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quelmar {

// `find` tells a flag that was set to off from one that was never set; `isOn` gives false for
// both.
class Flags {
public:
    void set(const std::string& name, bool on = true) { values[name] = on; }

    // A missing flag is off.
    bool isOn(std::string_view name) const { return find(name).value_or(false); }

    std::optional<bool> find(std::string_view name) const
    {
        // `std::less<>` lets the view be compared directly, with no temporary string.
        const auto flag = values.find(name);
        return flag == values.end() ? std::nullopt : std::optional(flag->second);
    }

private:
    std::map<std::string, bool, std::less<>> values;
};

} // namespace quelmar
