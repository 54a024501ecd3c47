/*
 * Builds the catalogue of stampable models: designs put together from boxes, then a piece for each
 * terrain material. stockModels() only pairs ids and names with make functions; a model comes into
 * being when make is called, a new one each time. Boxes are given by centre and size, so one that
 * stands on the ground at y = 0 has its centre at half its height.
 */
#include "local/StockModels.h"

#include "platform/scene/Content.h"
#include "platform/scene/Terrain.h"

namespace quelmar::host {
namespace {

// Designs count up from here and stay clear of the terrain pieces as long as there are fewer than
// 100 of them.
constexpr std::int64_t FIRST_MODEL_ID = 10'001;
constexpr std::int64_t TERRAIN_PIECE_IDS = 10'100; // plus the material's code

template <class T = Part>
Ref<Part> box(const Vec3& center, const Vec3& size, std::string_view paint)
{
    return Create<T>({
        prop::Placement = {center},
        prop::Size = size,
        prop::Paint = PaletteColor::named(paint),
        prop::Anchored = true,
        prop::Locked = true,
    });
}

// Widens a model's box to the grid; 0 keeps the model at the low side of an axis, 1 in the middle.
Ref<Object> justified(const Vec3& sides)
{
    return Create<Vec3Value>({prop::Name = "Justification", prop::Value = sides});
}

Ref<Object> faces(const std::string& tag, const std::string& codes)
{
    return Create<StringValue>({prop::Name = tag, prop::Value = codes});
}

Ref<Object> crate()
{
    return Create<Model>({
        box({0, 0.25, 0}, {4, 0.5, 4}, "Reddish brown"),
        box({0, 2, 0}, {3.6, 3, 3.6}, "Dark orange"),
        box({0, 3.75, 0}, {4, 0.5, 4}, "Reddish brown"),
    });
}

// With its cap the wall is 1.4 deep; the 0 for z keeps it at the low edge of its cell, where a 1
// would put it in the middle.
Ref<Object> wall()
{
    return Create<Model>({
        box({0, 1.75, 0}, {8, 3.5, 1}, "Bright red"),
        box({0, 3.75, 0}, {8, 0.5, 1.4}, "Light stone grey"),
        justified({1, 0, 0}),
    });
}

// Posts from x = -4 to -2 and from 2 to 4 leave an opening 4 wide and 6 high under the beam.
Ref<Object> doorway()
{
    return Create<Model>({
        box({-3, 3, 0}, {2, 6, 1.4}, "Brick yellow"),
        box({3, 3, 0}, {2, 6, 1.4}, "Brick yellow"),
        box({0, 7, 0}, {8, 2, 1.4}, "Sand red"),
        justified({1, 0, 0}),
    });
}

Ref<Object> floorTile()
{
    return Create<Model>({box({0, 0.25, 0}, {8, 0.5, 8}, "Light orange"), justified({1, 0, 1})});
}

Ref<Object> stairs()
{
    const auto model = Create<Model>();
    // Each column reaches from the ground to its step: step 3 has height 3, centre y 1.5 and z
    // -0.5. Dividing by an integer 2 would put that centre at 1. The steps rise toward negative z
    // and together fill z from 2 to -2.
    for (int step = 1; step <= 4; ++step)
        box({0, step / 2.0, 2.5 - step}, {4, step, 1}, "Sand blue")->Parent = model;
    return model;
}

Ref<Object> roof()
{
    return Create<Model>({box<WedgePart>({0, 2, 0}, CELL_SIZE, "Bright orange")});
}

Ref<Object> tree()
{
    return Create<Model>({
        box({0, 1.5, 0}, {1, 3, 1}, "Reddish brown"),
        box({0, 4.5, 0}, {4, 3, 4}, "Bright green"),
        box({0, 7, 0}, {2.4, 2, 2.4}, "Bright green"),
        faces("UnstampableFaces", "2"),
    });
}

Ref<Object> bench()
{
    return Create<Model>({
        box<SeatPart>({0, 1.2, 0}, {4, 0.4, 2}, "Dark orange"),
        box({0, 2.2, 0.8}, {4, 1.6, 0.4}, "Dark orange"),
        box({-1.6, 0.5, 0}, {0.4, 1, 2}, "Black"),
        box({1.6, 0.5, 0}, {0.4, 1, 2}, "Black"),
        justified({1, 0, 1}),
    });
}

// Pole, lamp and cap touch at y = 5 and y = 6.2.
Ref<Object> lantern()
{
    return Create<Model>({
        box({0, 2.5, 0}, {0.5, 5, 0.5}, "Black"),
        box({0, 5.6, 0}, {1.2, 1.2, 1.2}, "Bright yellow"),
        box({0, 6.35, 0}, {1.6, 0.3, 1.6}, "Black"),
        justified({1, 0, 1}),
    });
}

Ref<Object> terrainPiece(int material)
{
    // The material's code travels in x of ClusterMaterial; the box itself only shows the nearest
    // palette colour.
    const auto piece = Set(box({}, CELL_SIZE, getClosestColorToTerrainMaterial(material).name),
                           {
                               prop::Name = "MegaClusterCube",
                               Create<Vec3Value>({prop::Name = "ClusterMaterial", prop::Value = Vec3{material, 0, 0}}),
                           });
    if (material != WATER_MATERIAL)
        return piece;
    return Set(piece, {
                          Create<StringValue>({prop::Name = "WaterForceTag", prop::Value = "None"}),
                          Create<StringValue>({prop::Name = "WaterForceDirectionTag", prop::Value = "NegX"}),
                      });
}

struct Design {
    const char* name;
    const char* setName;
    Ref<Object> (*make)();
};

constexpr Design DESIGNS[]{
    {"Crate", "Walls and Floors", crate},
    {"Wall", "Walls and Floors", wall},
    {"Doorway", "Walls and Floors", doorway},
    {"Floor", "Walls and Floors", floorTile},
    {"Stairs", "Walls and Floors", stairs},
    {"Roof", "Walls and Floors", roof},
    {"Tree", "Garden", tree},
    {"Bench", "Garden", bench},
    {"Lantern", "Garden", lantern},
};

} // namespace

std::vector<StockModel> stockModels()
{
    std::vector<StockModel> models;
    for (const Design& design : DESIGNS) {
        const auto make = [design] { return Set(design.make(), {prop::Name = design.name}); };
        // The id depends on the row's place in DESIGNS: Crate gets 10'001 and Tree 10'007. A row
        // inserted or moved shifts the ids of others, so a new one belongs at the end.
        models.push_back({FIRST_MODEL_ID + std::ssize(models), design.name, design.setName, make});
    }
    // Needs the codes from grass to water to be consecutive and to index TERRAIN_MATERIALS.
    for (int material = GRASS_MATERIAL; material <= WATER_MATERIAL; ++material) {
        const std::string name(TERRAIN_MATERIALS[static_cast<std::size_t>(material)].name);
        const auto make = [material] { return terrainPiece(material); };
        models.push_back({TERRAIN_PIECE_IDS + material, name, "High Scalability", make});
    }
    return models;
}

} // namespace quelmar::host
