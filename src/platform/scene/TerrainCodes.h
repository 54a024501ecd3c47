// The codes and names of what a terrain cell can hold. Stored places and game scripts rely on both.
#pragma once

#include "platform/scene/Palette.h"

#include <array>

namespace quelmar {

enum class TerrainShape {
    Block = 0,
    VerticalRamp = 1,
    CornerWedge = 2,
    InverseCornerWedge = 3,
    HorizontalRamp = 4,
    AutoWedge = 6, // asked for, never stored: the terrain picks one of the others
};

struct NamedTerrainShape {
    std::string_view name;
    TerrainShape shape;
};

inline constexpr std::array<NamedTerrainShape, 6> TERRAIN_SHAPES{{
    {"Block", TerrainShape::Block},
    {"Vertical Ramp", TerrainShape::VerticalRamp},
    {"Corner Wedge", TerrainShape::CornerWedge},
    {"Inverse Corner Wedge", TerrainShape::InverseCornerWedge},
    {"Horizontal Ramp", TerrainShape::HorizontalRamp},
    {"Auto-Wedge", TerrainShape::AutoWedge},
}};

inline constexpr int EMPTY_MATERIAL = 0;
inline constexpr int GRASS_MATERIAL = 1;
inline constexpr int WATER_MATERIAL = 17;

struct TerrainMaterial {
    std::string_view name;
    std::string_view paint; // the nearest colour of the palette
};

// A material's code is its index.
inline constexpr std::array<TerrainMaterial, 18> TERRAIN_MATERIALS{{
    {"Erase", "Bright green"},
    {"Grass", "Bright green"},
    {"Sand", "Bright yellow"},
    {"Brick", "Bright red"},
    {"Granite", "Sand red"},
    {"Asphalt", "Black"},
    {"Iron", "Dark stone grey"},
    {"Aluminum", "Sand blue"},
    {"Gold", "Deep orange"},
    {"Plank", "Dark orange"},
    {"Log", "Reddish brown"},
    {"Gravel", "Light orange"},
    {"Cinder Block", "Light stone grey"},
    {"Stone Wall", "Sand green"},
    {"Concrete", "Medium stone grey"},
    {"Plastic (red)", "Really red"},
    {"Plastic (blue)", "Really blue"},
    {"Water", "Bright blue"},
}};

// An unknown code has the colour of grass.
inline PaletteColor getClosestColorToTerrainMaterial(int material)
{
    const bool isKnown = material > EMPTY_MATERIAL && material <= WATER_MATERIAL;
    return PaletteColor::named(TERRAIN_MATERIALS[static_cast<std::size_t>(isKnown ? material : GRASS_MATERIAL)].paint);
}

enum class WaterForce { None, Small, Medium, Strong, Max };
enum class WaterDirection { NegX, X, NegY, Y, NegZ, Z };

// In the order of the enumerations.
inline constexpr std::array<std::string_view, 5> WATER_FORCE_NAMES{"None", "Small", "Medium", "Strong", "Max"};
inline constexpr std::array<std::string_view, 6> WATER_DIRECTION_NAMES{"NegX", "X", "NegY", "Y", "NegZ", "Z"};

} // namespace quelmar
