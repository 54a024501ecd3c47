/*
 * Holds the fixed table of named colours and looks entries up by name.
 */
#include "platform/scene/Palette.h"

namespace quelmar {
namespace {

// The empty last entry takes the struct's defaults, so the default grey is listed by all() and can
// be found as "Grey" too. The table has static storage, which keeps the span from all() valid for
// the whole run.
constexpr PaletteColor PALETTE[]{
    {"Bright red", Color::rgb(240, 72, 64)},
    {"Bright blue", Color::rgb(72, 160, 255)},
    {"Bright green", Color::rgb(70, 165, 80)},
    {"Bright yellow", Color::rgb(248, 208, 56)},
    {"Bright orange", Color::rgb(232, 138, 56)},
    {"Bright violet", Color::rgb(196, 140, 245)},
    {"Light reddish violet", Color::rgb(236, 180, 204)},
    {"Brick yellow", Color::rgb(218, 198, 150)},
    {"Toothpaste", Color::rgb(20, 245, 240)},
    {"White", Color::rgb(244, 244, 244)},
    {"Sand red", Color::rgb(156, 118, 116)},
    {"Black", Color::rgb(34, 38, 44)},
    {"Dark stone grey", Color::rgb(96, 98, 102)},
    {"Sand blue", Color::rgb(122, 140, 164)},
    {"Deep orange", Color::rgb(250, 170, 30)},
    {"Dark orange", Color::rgb(168, 100, 52)},
    {"Reddish brown", Color::rgb(110, 68, 44)},
    {"Light orange", Color::rgb(230, 186, 144)},
    {"Light stone grey", Color::rgb(222, 224, 222)},
    {"Sand green", Color::rgb(124, 148, 128)},
    {"Medium stone grey", Color::rgb(158, 160, 162)},
    {"Really red", Color::rgb(250, 16, 16)},
    {"Really blue", Color::rgb(16, 32, 250)},
    {},
};

} // namespace

PaletteColor PaletteColor::named(std::string_view name)
{
    // Matches the exact spelling, case included: "White" gives its entry, while "white" runs to
    // the end and gives the default.
    const auto* found = std::ranges::find(PALETTE, name, &PaletteColor::name);
    return found == std::end(PALETTE) ? PaletteColor() : *found;
}

std::span<const PaletteColor> PaletteColor::all()
{
    return PALETTE;
}

} // namespace quelmar
