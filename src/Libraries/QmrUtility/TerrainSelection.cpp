/*
 * Draws selection boxes over a region of terrain and keeps them in one container model. The
 * constructor settles the mode for good: either `whole` holds a single outline, or `cells` maps
 * each selected cell to its own. Updates compare against `lastRegion` and redraw only after a
 * change. In the second mode, outlines no longer needed are hidden and pooled, so that a region
 * that moves often does not create new objects each time.
 */
#include "Libraries/QmrUtility/TerrainSelection.h"

#include <tuple>
#include <utility>

namespace quelmar {
namespace {

// Both ends count as inside. The walk over the filled cells needs this test because a cell can lie
// between two corners in the map's order and still be outside the box on one axis.
bool isBetween(const Cell& cell, const Cell& first, const Cell& last)
{
    return cell.X >= first.X && cell.X <= last.X && cell.Y >= first.Y && cell.Y <= last.Y && cell.Z >= first.Z &&
           cell.Z <= last.Z;
}

} // namespace

void TerrainSelection::Outline::cover(const Region& region) const
{
    part->Size = region.Size;
    part->Placement = region.Placement;
}

void TerrainSelection::Outline::paint(const std::optional<PaletteColor>& color) const
{
    if (color)
        box->Paint = *color;
}

TerrainSelection::TerrainSelection(Ref<Terrain> terrain, const Region& region, const PaletteColor& color,
                                   bool selectEmptyCells, const Ref<Object>& parent)
    : terrain(std::move(terrain)),
      container(Create<Model>({prop::Name = "SelectionContainer", prop::Saved = false, prop::Parent = parent})),
      lastRegion(region)
{
    if (selectEmptyCells) {
        whole = takeOutline();
        whole->cover(region);
        whole->paint(color);
    } else {
        outlineCells(color);
    }
}

void TerrainSelection::update(const std::optional<Region>& newRegion, const std::optional<PaletteColor>& color)
{
    if (container->isDestroyed())
        return;
    // The exchange stores the new region and hands back the old one for the comparison. With no
    // new region it is not reached, and `lastRegion` stays as it was.
    const bool hasMoved = newRegion && *newRegion != std::exchange(lastRegion, *newRegion);
    if (whole) {
        if (hasMoved)
            whole->cover(lastRegion);
        whole->paint(color);
    } else if (hasMoved) {
        outlineCells(color);
    }
}

void TerrainSelection::destroy()
{
    container->destroy();
    whole.reset();
    cells.clear();
    reusePool.clear();
}

TerrainSelection::Outline TerrainSelection::takeOutline()
{
    // A pooled box never left the container, so making it visible is enough. Its old place and
    // colour remain until the caller covers and paints it.
    if (!reusePool.empty()) {
        Outline oldest = std::move(reusePool.front());
        reusePool.pop_front();
        oldest.box->Visible = true;
        return oldest;
    }
    const auto part = Create<Part>({
        prop::Name = "SelectionPart",
        prop::Saved = false,
        prop::Transparency = 1,
        prop::Anchored = true,
        prop::Locked = true,
        prop::Collides = false,
    });
    const auto box = Create<SelectionBox>({prop::Saved = false, prop::Parent = container});
    box->Target = part;
    return {part, box};
}

// The terrain is sparse, so a pass walks its filled cells and not the region's volume, which a script may make huge.
void TerrainSelection::outlineCells(const std::optional<PaletteColor>& color)
{
    // Half a cell off each side puts the corners at the centres of the outermost cells. A region
    // from 0 to 2 cells shrinks to 0.5 to 1.5 and gives cells 0 and 1; unshrunk, its far corner
    // would already fall in cell 2.
    const Bounds inner = Bounds::around(lastRegion.Placement.Position, lastRegion.Size).shrunkBy(CELL_SIZE / 2);
    const Cell first = terrain->solidCellAt(inner.min);
    const Cell last = terrain->solidCellAt(inner.max);

    std::vector<Cell> selected;
    const auto& filled = terrain->filledCells();
    for (auto each = filled.lower_bound(first); each != filled.end() && each->first <= last; ++each) {
        if (isBetween(each->first, first, last))
            selected.push_back(each->first);
    }
    // Layer by layer from the bottom, so that pooled outlines go to the lower cells first.
    std::ranges::sort(selected, {}, [](const Cell& cell) { return std::tuple(cell.Y, cell.Z, cell.X); });

    // Cells in both the old and the new selection keep their outlines. Going from A and B to B and
    // C, B is extracted and kept, C takes a pooled or new outline, and A is what remains to be
    // hidden. A enters the pool only after C has been served, so it is free for the next pass.
    auto leftBehind = std::exchange(cells, {});
    for (const Cell& cell : selected) {
        const auto kept = leftBehind.extract(cell);
        const Outline outline = kept ? kept.mapped() : takeOutline();
        outline.cover({{Terrain::centerOf(cell)}, CELL_SIZE});
        outline.paint(color);
        cells.emplace(cell, outline);
    }
    for (const auto& [cell, outline] : leftBehind) {
        outline.box->Visible = false;
        reusePool.push_back(outline);
    }
}

} // namespace quelmar
