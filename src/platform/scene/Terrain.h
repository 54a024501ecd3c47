// The voxel terrain: a sparse grid of cells, seen by the rest of the scene as one part.
#pragma once

#include "platform/scene/Part.h"
#include "platform/scene/Region.h"
#include "platform/scene/TerrainCodes.h"

namespace quelmar {

inline constexpr double CELL_STUDS = 4;
inline constexpr Vec3 CELL_SIZE{CELL_STUDS, CELL_STUDS, CELL_STUDS};

// The cell (0, 0, 0) reaches from the origin to (4, 4, 4).
struct Cell {
    int X = 0;
    int Y = 0;
    int Z = 0;

    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
    friend constexpr Cell operator+(const Cell& a, const Cell& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
};

struct CellContent {
    int material = EMPTY_MATERIAL;
    TerrainShape shape = TerrainShape::Block;
    int orientation = 0; // quarter turns about +Y; at 0 a ramp falls towards +Z, and a corner towards +Z and +X
    WaterForce force = WaterForce::None;
    WaterDirection direction = WaterDirection::NegX;

    static constexpr CellContent water(WaterForce force, WaterDirection direction)
    {
        return {.material = WATER_MATERIAL, .force = force, .direction = direction};
    }

    friend constexpr bool operator==(const CellContent&, const CellContent&) = default;
};

// A child of the workspace. Its own box stands for one cell and is neither drawn nor hit.
class Terrain : public Class<Terrain, Part> {
public:
    static constexpr std::string_view ClassName = "Terrain";

    // The minimum lies inside the extents, the maximum outside.
    static constexpr Cell MIN_CELL{-256, -16, -256};
    static constexpr Cell MAX_CELL{256, 64, 256};

    Terrain();

    // Null for a workspace without one.
    static Ref<Terrain> of(const Object& workspace) { return workspace.findChildOfClass<Terrain>(); }

    static bool isInside(const Cell& cell);
    static Cell cellAt(const Vec3& point);
    static Vec3 centerOf(const Cell& cell);

    // How a part of the content's shape must be turned to look like the cell.
    static Pose turnOf(const CellContent& content);

    // As `cellAt`, but a point on the border between cells goes to a filled one.
    Cell solidCellAt(const Vec3& point) const;

    // A cell outside the extents reads empty and cannot be set.
    CellContent get(const Cell& cell) const;
    void set(const Cell& cell, const CellContent& content);

    bool isFilled(const Cell& cell) const { return filled.contains(cell); }
    const std::map<Cell, CellContent>& filledCells() const { return filled; }

    // Shapes the cell to fit its neighbours. True when it became a wedge, false when it is a block or empty.
    bool autoWedge(const Cell& cell);

    // Likewise every cell from `first` to `last`, both included.
    void autoWedge(const Cell& first, const Cell& last);

private:
    bool isGround(const Cell& cell) const;
    CellContent fitted(const Cell& cell) const;

    std::map<Cell, CellContent> filled;
};

} // namespace quelmar
