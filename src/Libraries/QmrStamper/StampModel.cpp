/*
 * Loads an asset and makes its first child ready for stamping, or gives the reason why it cannot.
 * `loadStampModel` checks the id, has `awaitInTime` poll for the container, tests what came, and
 * lets `applyTeamsAndSky` move out what belongs to the game rather than to a stamp. A terrain item
 * for which a shape is asked then goes through `shaped`, which marks it or builds a new piece in
 * its place.
 */
#include "Libraries/QmrStamper/StampModel.h"

#include "Libraries/QmrStamper/Tags.h"
#include "platform/scene/Content.h"
#include "platform/scene/Solids.h"
#include "platform/services/AssetLoader.h"
#include "platform/services/WebApi.h"

namespace quelmar::stamper {
namespace {

constexpr Seconds MAX_WAIT = 8;
constexpr Seconds POLL_STEP = 1;

// The loader's answer, which may be null. Nothing when the time ran out, as it also does for a load that failed.
std::optional<Ref<Object>> awaitInTime(Tasks& tasks, const Pending<Ref<Object>>& load)
{
    // Shared with the task, which may still write its answer after this function has given up and
    // returned.
    const auto answer = std::make_shared<std::optional<Ref<Object>>>();
    tasks.start([answer, load] { *answer = load.tryAwait(); });
    Seconds waited = 0;
    while (!*answer && waited < MAX_WAIT)
        waited += tasks.wait(POLL_STEP);
    // An answer first seen when the sum has reached 8 is too late: with steps of exactly 1 s, the
    // check after the seventh is the last that can succeed.
    return waited < MAX_WAIT ? *answer : std::nullopt;
}

// Moves the container's teams into the game, up to its first sky, which takes the place of the game's own.
// True when there was a sky.
bool applyTeamsAndSky(const World& world, const Object& container)
{
    for (const auto& child : container.children()) {
        if (as<Team>(child)) {
            child->Parent = world.teams;
        } else if (as<Sky>(child)) {
            // The old skies go first; once the new one is in the lighting, this loop would destroy
            // it too.
            for (const auto& old : world.lighting->children<Sky>())
                old->destroy();
            child->Parent = world.lighting;
            // Children after the sky are not looked at, so teams that follow it stay in the
            // container.
            return true;
        }
    }
    return false;
}

Ref<Part> makeShape(TerrainShape shape, const std::string& baseUrl)
{
    switch (shape) {
    case TerrainShape::VerticalRamp:
    case TerrainShape::HorizontalRamp: return Create<WedgePart>();
    case TerrainShape::CornerWedge: return Create<CornerWedgePart>();
    case TerrainShape::InverseCornerWedge: {
        const auto mesh = Create<Mesh>();
        mesh->Address = baseUrl + std::string(INVERSE_CORNER_MESH_PATH);
        mesh->Scale = {2, 2, 2};
        return Create<Part>({mesh});
    }
    default: return Create<Part>();
    }
}

Ref<Part> setupFakeTerrainPart(const CellContent& cell, const std::string& baseUrl)
{
    // Material, shape and orientation, in the order in which `clusterMaterialOf` reads them back.
    // Both ramps are the same wedge to the eye, so the stamp depends on these codes.
    const Vec3 codes{cell.material, static_cast<int>(cell.shape), cell.orientation};

    const auto piece = makeShape(cell.shape, baseUrl);
    piece->Surfaces = Surfaces{.byFace = {}};
    return Set(piece, {
                          prop::Name = std::string(tag::TERRAIN_CUBE),
                          prop::Size = CELL_SIZE,
                          prop::Placement = Terrain::turnOf(cell),
                          prop::Paint = getClosestColorToTerrainMaterial(cell.material),
                          Create<Vec3Value>({prop::Name = std::string(tag::CLUSTER_MATERIAL), prop::Value = codes}),
                      });
}

Ref<Object> shaped(Peer& peer, const Ref<Object>& cube, TerrainShape shape)
{
    // Keeps the loaded cube, since the marker alone makes the release pass wedge the cells around
    // each one it fills.
    if (shape == TerrainShape::AutoWedge) {
        addMarker(cube, tag::AUTO_WEDGE);
        return cube;
    }
    // For the other shapes only the material and orientation of the loaded cube live on, or grass
    // where it states none.
    const auto given = clusterMaterialOf(*cube);
    CellContent cell = given ? given->content : CellContent{GRASS_MATERIAL};
    cell.shape = shape;
    return setupFakeTerrainPart(cell, peer.services.get<WebApi>().baseUrl());
}

} // namespace

LoadedModel loadStampModel(Peer& peer, std::int64_t assetId, std::optional<TerrainShape> terrainShape,
                           bool useAssetVersionId)
{
    if (assetId <= 0)
        return {.error = assetId == 0 ? "No Asset" : "Negative Asset"};

    auto& loader = peer.services.get<AssetLoader>();
    const auto answer = awaitInTime(peer.tasks, useAssetVersionId ? loader.loadVersion(assetId) : loader.load(assetId));
    // An empty optional means that no answer came in time; a null container, tested next, is an
    // answer without an object.
    if (!answer)
        return {.error = "Load Time Fail"};
    const Ref<Object>& container = *answer;
    if (!container)
        return {.error = "Load Asset Fail"};
    if (!as<Model>(container))
        return {.error = "Load Type Fail"};
    if (container->childCount() == 0)
        return {.error = "Empty Model Fail"};

    for (const auto& part : treeOf<Part>(container))
        part->Locked = false;
    // Taken before the teams and the sky are moved out, which could leave the container without a
    // first child.
    const auto object = container->children().front();
    if (applyTeamsAndSky(*peer.world, *container))
        return {};
    markAsStamperContent(object);
    return {terrainShape && object->Name == tag::TERRAIN_CUBE ? shaped(peer, object, *terrainShape) : object};
}

} // namespace quelmar::stamper
