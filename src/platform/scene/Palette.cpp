#include "platform/scene/Palette.h"

namespace quelmar {
namespace {

constexpr PaletteColor PALETTE[]{
    {"Bright red", Color::rgb(210, 52, 44)},
    {"Bright blue", Color::rgb(30, 116, 200)},
    {"Bright green", Color::rgb(70, 165, 80)},
    {"Bright yellow", Color::rgb(248, 208, 56)},
    {"Bright orange", Color::rgb(232, 138, 56)},
    {"Bright violet", Color::rgb(150, 88, 184)},
    {"Light reddish violet", Color::rgb(236, 180, 204)},
    {"Brick yellow", Color::rgb(218, 198, 150)},
    {"Toothpaste", Color::rgb(20, 245, 240)},
    {"White", Color::rgb(244, 244, 244)},
    {},
};

} // namespace

PaletteColor PaletteColor::named(std::string_view name)
{
    const auto* found = std::ranges::find(PALETTE, name, &PaletteColor::name);
    return found == std::end(PALETTE) ? PaletteColor() : *found;
}

std::span<const PaletteColor> PaletteColor::all()
{
    return PALETTE;
}

} // namespace quelmar
