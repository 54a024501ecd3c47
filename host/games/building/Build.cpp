/*
 * Prepares a world to build in: it aims the camera, places stock models and a terrain hill, then
 * starts the server's script, the client's tool script and the workshop. The models are marked as
 * stamper content, the mark that the workshop looks for before it deletes, turns or clones
 * anything.
 */
#include "games/building/Build.h"

#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "Libraries/QmrStamper/Tags.h"
#include "local/StockModels.h"
#include "platform/scene/Solids.h"

namespace quelmar::host::building {
namespace {

constexpr Vec3 CAMERA_POSITION{10, 22, 34};
constexpr Vec3 CAMERA_FOCUS{0, 3, 0};

struct Fixture {
    std::string_view model;
    Vec3 foot;
};

// What an earlier visit has left.
constexpr Fixture FIXTURES[]{
    {"Wall", {8, 0, -15.3}}, {"Doorway", {16, 0, -15.3}}, {"Crate", {14, 0, -2}},
    {"Tree", {-18, 0, 2}},   {"Lantern", {22, 0, -10}},
};

void addFixtures(const Ref<Workspace>& workspace)
{
    const auto models = stockModels();
    for (const auto& [name, foot] : FIXTURES) {
        // A name in FIXTURES must be that of a stock model, since the search result is used
        // without a test for the end.
        const auto model = std::ranges::find(models, name, &StockModel::name)->make();
        transform(model, {foot});
        stamper::markAsStamperContent(model);
        model->Parent = workspace;
    }
}

void addHill(Terrain& terrain)
{
    constexpr Cell FIRST{-8, 0, -8};
    constexpr Cell LAST{-3, 1, -4};
    // A layer is one cell narrower on all four sides than the one below. Layer 0 fills x from -8
    // to -3 and z from -8 to -4, 30 cells; layer 1 fills x from -7 to -4 and z from -7 to -5, 12
    // cells.
    for (int y = FIRST.Y; y <= LAST.Y; ++y) {
        for (int x = FIRST.X + y; x <= LAST.X - y; ++x) {
            for (int z = FIRST.Z + y; z <= LAST.Z - y; ++z)
                terrain.set({x, y, z}, {GRASS_MATERIAL});
        }
    }
    // Comes after the loops, so that it works on the finished hill.
    terrain.autoWedge(FIRST, LAST);
}

} // namespace

void setUp(LocalClient& local)
{
    Client& client = local.client;
    Server& server = local.game.server;
    client.camera->Placement = Pose::lookingAt(CAMERA_POSITION, CAMERA_FOCUS);
    client.camera->Focus = CAMERA_FOCUS;
    client.switches.set(CoreGuiType::Chat, false); // its window would lie over the set panel
    addFixtures(client.world->workspace);
    addHill(*Terrain::of(*client.world->workspace));

    server.startScript(PERSONAL_SERVER_SCRIPT, server.scriptFolder);
    client.startScript(client.flags.isOn("BuildMode") ? BUILD_TOOLS_SCRIPT : BUILD_TOOL_MANAGER, client.root);
    client.runScript("Workshop", client.screen.playerGui, [&client](Script& script) { runWorkshop(client, script); });
}

} // namespace quelmar::host::building
