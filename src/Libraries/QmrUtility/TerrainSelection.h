// Outlines around a region of the terrain: one box over all of it, or one around each filled cell.
#pragma once

#include "platform/scene/SelectionBox.h"
#include "platform/scene/Terrain.h"

#include <deque>

namespace quelmar {

// The outlines stay until `destroy`, whether or not this handle is kept.
class TerrainSelection {
public:
    TerrainSelection(Ref<Terrain> terrain, const Region& region, const PaletteColor& color, bool selectEmptyCells,
                     const Ref<Object>& parent);

    // An equal region costs nothing. A colour without a new region recolours only the box over a whole region.
    void update(const std::optional<Region>& newRegion, const std::optional<PaletteColor>& color = std::nullopt);
    void destroy();

private:
    struct Outline {
        Ref<Part> part; // never in the world: it only gives the box its place and size
        Ref<SelectionBox> box;

        void cover(const Region& region) const;
        void paint(const std::optional<PaletteColor>& color) const;
    };

    Outline takeOutline();
    void outlineCells(const std::optional<PaletteColor>& color);

    Ref<Terrain> terrain;
    Ref<Model> container;
    Region lastRegion;
    std::optional<Outline> whole;
    std::map<Cell, Outline> cells;
    std::deque<Outline> reusePool;
};

} // namespace quelmar
