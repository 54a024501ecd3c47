/*
 * Stores filled cells in a sorted map, converts between points and cell indices, and shapes ground
 * cells to their surroundings. `autoWedge` takes a shape from `fitted` and writes it back through
 * `set`. Since `fitted` looks at which neighbours are ground and not at their shapes, the order in
 * which a range is shaped does not matter.
 */
#include "platform/scene/Terrain.h"

#include "platform/scene/Solids.h"

#include <cmath>

namespace quelmar {
namespace {

constexpr double BORDER_WIDTH = 0.01;  // studs
constexpr double FARTHEST_INDEX = 1e6; // far outside the extents, and safe to add and to square

// A cell's neighbours, by the orientation at which a ramp falls towards them.
constexpr std::array<Cell, 4> SIDES{{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};

Cell side(int orientation)
{
    return SIDES[static_cast<std::size_t>(orientation) % SIDES.size()];
}

int indexOf(double studs)
{
    // Rounds down, so that -1 stud lies in cell -1, not 0. The clamp must precede the cast, which
    // is undefined for a double outside the range of int; `fmax` also turns a NaN into the lower
    // limit.
    return static_cast<int>(std::fmin(std::fmax(std::floor(studs / CELL_STUDS), -FARTHEST_INDEX), FARTHEST_INDEX));
}

} // namespace

Terrain::Terrain()
{
    Size.setQuietly(CELL_SIZE);
    Transparency.setQuietly(1);
    Anchored.setQuietly(true);
    Locked.setQuietly(true);
}

bool Terrain::isInside(const Cell& cell)
{
    return cell.X >= MIN_CELL.X && cell.Y >= MIN_CELL.Y && cell.Z >= MIN_CELL.Z && cell.X < MAX_CELL.X &&
           cell.Y < MAX_CELL.Y && cell.Z < MAX_CELL.Z;
}

Cell Terrain::cellAt(const Vec3& point)
{
    return {indexOf(point.X), indexOf(point.Y), indexOf(point.Z)};
}

Vec3 Terrain::centerOf(const Cell& cell)
{
    return Vec3{cell.X + 0.5, cell.Y + 0.5, cell.Z + 0.5} * CELL_STUDS;
}

Pose Terrain::turnOf(const CellContent& content)
{
    constexpr Pose ON_ITS_SIDE{{}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    const TerrainShape shape = content.shape;
    const bool isCorner = shape == TerrainShape::CornerWedge || shape == TerrainShape::InverseCornerWedge;
    // A ramp gets two quarter turns beyond its orientation, a corner none. `ON_ITS_SIDE` acts
    // first, in the part's own frame, so the heading still turns about the world's +Y.
    const Pose heading = quarterTurns(content.orientation + (isCorner ? 0 : 2));
    return shape == TerrainShape::HorizontalRamp ? heading * ON_ITS_SIDE : heading;
}

Cell Terrain::solidCellAt(const Vec3& point) const
{
    // Zero comes first, so a filled cell that holds the point itself wins. A point at height 8, on
    // top of layer 1, falls in layer 2; the nudge to 7.99 finds layer 1.
    constexpr std::array NUDGES{0.0, -BORDER_WIDTH, BORDER_WIDTH};
    for (const double x : NUDGES) {
        for (const double y : NUDGES) {
            for (const double z : NUDGES) {
                if (const Cell cell = cellAt(point + Vec3{x, y, z}); isFilled(cell))
                    return cell;
            }
        }
    }
    return cellAt(point);
}

CellContent Terrain::get(const Cell& cell) const
{
    const auto found = filled.find(cell);
    return found == filled.end() ? CellContent() : found->second;
}

void Terrain::set(const Cell& cell, const CellContent& content)
{
    // Keeps the map to filled cells inside the extents, which is why `isFilled` need only look for
    // the key.
    if (content.material <= EMPTY_MATERIAL)
        filled.erase(cell);
    else if (isInside(cell))
        filled[cell] = content;
}

bool Terrain::autoWedge(const Cell& cell)
{
    if (!isGround(cell))
        return false;
    // Stored even when it is a block, so that a former wedge loses its slope once its neighbours
    // no longer call for one.
    const CellContent content = fitted(cell);
    set(cell, content);
    return content.shape != TerrainShape::Block;
}

void Terrain::autoWedge(const Cell& first, const Cell& last)
{
    for (int x = first.X; x <= last.X; ++x) {
        for (int y = first.Y; y <= last.Y; ++y) {
            for (int z = first.Z; z <= last.Z; ++z)
                autoWedge({x, y, z});
        }
    }
}

bool Terrain::isGround(const Cell& cell) const
{
    return isFilled(cell) && get(cell).material != WATER_MATERIAL;
}

// Only a cell under the open sky slopes, and only away from ground that backs it.
CellContent Terrain::fitted(const Cell& cell) const
{
    const int material = get(cell).material;
    if (isGround(cell + Cell{0, 1, 0}))
        return {material};

    const auto isOpen = [&](int orientation) { return !isGround(cell + side(orientation)); };
    for (int turn = 0; turn < 4; ++turn) {
        // `turn` is the way down, so the side opposite must be ground. With ground at -Z alone,
        // turn 0 gives a ramp towards +Z.
        if (isOpen(turn + 2))
            continue;
        if (isOpen(turn) && isOpen(turn + 1) == isOpen(turn + 3))
            return {material, TerrainShape::VerticalRamp, turn};
        if (isOpen(turn + 3))
            continue;
        // Both turn + 2 and turn + 3 are ground here: with only -Z and -X filled, turn 0 gives a
        // corner towards +Z and +X.
        if (isOpen(turn) && isOpen(turn + 1))
            return {material, TerrainShape::CornerWedge, turn};
        // All four sides are ground, and only the diagonal between two of them is missing. The
        // first such turn wins.
        if (!isOpen(turn) && !isOpen(turn + 1) && !isGround(cell + side(turn) + side(turn + 1)))
            return {material, TerrainShape::InverseCornerWedge, turn};
    }
    return {material};
}

} // namespace quelmar
