/*
 * Turns a client's world into a flat list of boxes for the backdrop. A part gives one box, a
 * terrain cell one unless its neighbours hide it, and a shown selection box twelve thin ones along
 * the edges of its target. sceneOf walks the workspace first and the GUI containers after it, and
 * the helpers append to the same scene.
 */
#include "sdl/Survey.h"

#include "Libraries/QmrStamper/StampModel.h"
#include "platform/gui/Canvas.h"
#include "platform/scene/Content.h"
#include "platform/scene/SelectionBox.h"
#include "platform/scene/Solids.h"

namespace quelmar::host {
namespace {

using Form = Scene::Form;

constexpr double WATER_OPACITY = 0.7;
constexpr double ALTERNATE_CELL_SHADE = 0.94; // lets the eye count cells
constexpr double EDGE_THICKNESS = 0.22;       // of a selection box, in studs

Form formOf(const Ref<Part>& part)
{
    if (as<WedgePart>(part))
        return Form::Wedge;
    if (as<CornerWedgePart>(part))
        return Form::Corner;
    // A part that is neither kind of wedge can still be an inverse corner by its mesh. Just the
    // end of the address is compared, so what stands before the path makes no difference.
    const auto mesh = part->findChildOfClass<Mesh>();
    return mesh && mesh->Address->ends_with(stamper::INVERSE_CORNER_MESH_PATH) ? Form::InverseCorner : Form::Block;
}

Form formOf(TerrainShape shape)
{
    switch (shape) {
    case TerrainShape::VerticalRamp:
    case TerrainShape::HorizontalRamp: return Form::Wedge;
    case TerrainShape::CornerWedge: return Form::Corner;
    case TerrainShape::InverseCornerWedge: return Form::InverseCorner;
    default: return Form::Block;
    }
}

bool isBuried(const Terrain& terrain, const Cell& cell)
{
    // The cell above and the four at the sides decide; the one below is not asked. Water and
    // sloped shapes leave part of a face in view, so they do not count as cover.
    constexpr Cell NEIGHBOURS[]{{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    return std::ranges::all_of(NEIGHBOURS, [&](const Cell& step) {
        const CellContent next = terrain.get(cell + step);
        return next.material != EMPTY_MATERIAL && next.material != WATER_MATERIAL && next.shape == TerrainShape::Block;
    });
}

void addCells(Scene& scene, const Terrain& terrain)
{
    for (const auto& [cell, content] : terrain.filledCells()) {
        if (isBuried(terrain, cell))
            continue;
        // Neighbours that share a face differ by one in the sum, so their shades alternate. This
        // holds below zero too: -3 % 2 is -1, which is not 0 and gives the darker shade.
        const Color shade = Color::grey((cell.X + cell.Y + cell.Z) % 2 == 0 ? 1 : ALTERNATE_CELL_SHADE);
        scene.boxes.push_back({Pose{Terrain::centerOf(cell)} * Terrain::turnOf(content), CELL_SIZE,
                               getClosestColorToTerrainMaterial(content.material).color * shade,
                               content.material == WATER_MATERIAL ? WATER_OPACITY : 1, formOf(content.shape)});
    }
}

// Twelve thin boxes.
void addEdges(Scene& scene, const SelectionBox& box)
{
    if (!box.Visible || !box.Target)
        return;
    const auto [frame, size] = regionOf(box.Target);
    for (std::size_t axis = 0; axis < UNIT_AXES.size(); ++axis) {
        // For a size of {4, 2, 6} along X, the edge is {4.22, 0.22, 0.22} and its four middles lie
        // at {0, ±1, ±3} in the target's frame. The extra length closes the corners, where three
        // edges meet.
        const Vec3 edge = scaled(size, UNIT_AXES[axis]) + Vec3{1, 1, 1} * EDGE_THICKNESS;
        const Vec3 u = scaled(size, UNIT_AXES[(axis + 1) % 3]) / 2;
        const Vec3 v = scaled(size, UNIT_AXES[(axis + 2) % 3]) / 2;
        for (const Vec3& middle : {u + v, u - v, v - u, -u - v})
            scene.boxes.push_back({frame * Pose{middle}, edge, box.Paint->color, opacityOf(box.Transparency)});
    }
}

} // namespace

Scene::Box boxOf(const Ref<Part>& part)
{
    return {part->Placement, part->Size, part->Paint->color, opacityOf(part->Transparency), formOf(part)};
}

Scene sceneOf(const Client& client)
{
    Scene scene{client.screen.size(), client.camera->Placement, client.camera->FieldOfView};
    for (const auto& object : client.world->workspace->descendants()) {
        if (const auto terrain = as<Terrain>(object))
            addCells(scene, *terrain);
        else if (const auto box = as<SelectionBox>(object))
            addEdges(scene, *box);
        else if (const auto part = as<Part>(object); part && part->Transparency < 1)
            scene.boxes.push_back(boxOf(part));
    }
    for (const auto& box : treeOf<SelectionBox>(client.screen.playerGui))
        addEdges(scene, *box);
    for (const auto& box : client.screen.coreGui->children<SelectionBox>())
        addEdges(scene, *box);
    return scene;
}

} // namespace quelmar::host
