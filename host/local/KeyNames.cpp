/*
 * Turns a key's name, in upper or lower case, into a Key: a single printable character is
 * converted directly, and other names are looked up in a table.
 */
#include "local/KeyNames.h"

#include "common/Ascii.h"

namespace quelmar::host {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Key> NAMED_KEYS[]{
    {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"return", Key::Return}, {"keypad enter", Key::Return},
    {"escape", Key::Escape}, {"space", Key::Space}, {"delete", Key::Delete},
    {"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right},
    {"home", Key::Home}, {"end", Key::End}, {"pageup", Key::PageUp}, {"pagedown", Key::PageDown},
    {"left shift", Key::LeftShift}, {"left ctrl", Key::LeftControl}, {"left alt", Key::LeftAlt},
    {"right shift", Key::RightShift}, {"right ctrl", Key::RightControl}, {"right alt", Key::RightAlt},
    {"f1", Key::F1}, {"f2", Key::F2}, {"f3", Key::F3}, {"f4", Key::F4}, {"f5", Key::F5}, {"f6", Key::F6},
    {"f7", Key::F7}, {"f8", Key::F8}, {"f9", Key::F9}, {"f10", Key::F10}, {"f11", Key::F11}, {"f12", Key::F12},
    {"pada", Key::PadA}, {"padb", Key::PadB}, {"padx", Key::PadX}, {"pady", Key::PadY},
    {"padstart", Key::PadStart}, {"padselect", Key::PadSelect},
    {"padl1", Key::PadL1}, {"padl2", Key::PadL2}, {"padl3", Key::PadL3},
    {"padr1", Key::PadR1}, {"padr2", Key::PadR2}, {"padr3", Key::PadR3},
    {"padup", Key::PadUp}, {"paddown", Key::PadDown}, {"padleft", Key::PadLeft}, {"padright", Key::PadRight},
    // Keys that the interface does not tell apart.
    {"insert", Key::None}, {"capslock", Key::None}, {"numlock", Key::None}, {"scrolllock", Key::None},
    {"printscreen", Key::None}, {"pause", Key::None}, {"left gui", Key::None}, {"right gui", Key::None},
};
// clang-format on

} // namespace

std::optional<Key> keyNamed(std::string_view name)
{
    const std::string lower = lowerCase(name);
    // The cast relies on Key using the character codes of printable ASCII, with letters in lower
    // case: "A" becomes 'a' first. A blank is left out here, since the space key goes by the name
    // "space".
    if (lower.size() == 1 && lower[0] > ' ' && lower[0] <= '~')
        return static_cast<Key>(lower[0]);
    // The table's names must be in lower case to match. A key listed with Key::None still yields a
    // value, whereas an unknown name yields nullopt, so a caller can tell a known key without a
    // code from a wrong name.
    for (const auto& [known, key] : NAMED_KEYS) {
        if (known == lower)
            return key;
    }
    return std::nullopt;
}

} // namespace quelmar::host
