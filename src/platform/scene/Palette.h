// The platform's palette of named colours, for parts and teams.
#pragma once

#include "platform/gui/Geometry.h"

#include <span>

namespace quelmar {

struct PaletteColor {
    static constexpr std::string_view TypeName = "PaletteColor";

    std::string_view name = "Grey";
    Color color = Color::rgb(165, 165, 168);

    // An unknown name gives the default grey.
    static PaletteColor named(std::string_view name);
    static std::span<const PaletteColor> all();

    friend constexpr bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

} // namespace quelmar
