/*
 * Fills two shared caches with tools, then hands the local player copies of them as build
 * permission and rank allow. The caches must be filled before the manager is made, because its
 * constructor already gives tools from them. Two flags say which sets have been given, and one
 * list keeps the copies so that losing permission can destroy them; a respawn resets the flags and
 * gives again.
 */
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "CoreScripts/BuildToolsScripts/ToolAssets.h"
#include "platform/services/PersonalServer.h"
#include "platform/services/RankService.h"

namespace quelmar::buildtools {
namespace {

constexpr char BUILD_CACHE[] = "BuildToolsModel";
constexpr char OWNER_CACHE[] = "OwnerToolsModel";

std::vector<std::int64_t> buildToolIds(const Client& client)
{
    // Without ids for this client the classic tool is the whole set.
    const auto ids = toolIdsFor(client);
    if (!ids)
        return {CLASSIC_TOOL_ID};
    return {ids->PartSelectionID,  ids->DeleteToolID, ids->CloneToolID,  ids->RotateToolID,
            ids->RecentPartToolID, ids->ConfigToolID, ids->WiringToolID, CLASSIC_TOOL_ID};
}

Ref<Model> loadCache(const Client& client, const std::string& name, const std::vector<std::int64_t>& assetIds)
{
    auto cache = Create<Model>({prop::Name = name, prop::Saved = false});
    for (const std::int64_t assetId : assetIds) {
        for (const auto& tool : loadTools(client, assetId))
            tool->Parent = cache;
    }
    return cache;
}

// Several clients may do this at once; the first cache of each name to be stored serves them all.
void fillCaches(const Client& client)
{
    const auto& storage = client.world->sharedStorage;
    if (storage->findChild(BUILD_CACHE))
        return;
    const auto buildTools = loadCache(client, BUILD_CACHE, buildToolIds(client));
    const auto ownerTools = loadCache(client, OWNER_CACHE, {OWNER_CAMERA_TOOL_ID});
    for (const auto& cache : {buildTools, ownerTools}) {
        // Looked up again here, as another client may have stored its cache while this one was
        // loading; the extra copy is then left without a parent.
        if (!storage->findChild(cache->Name.get()))
            cache->Parent = storage;
    }
}

class ToolManager {
public:
    explicit ToolManager(Client& client) : client(client), player(*client.localPlayer)
    {
        player.MayBuild.onChange(this, &ToolManager::followPermission);
        player.PersonalServerRank.onChange(this, &ToolManager::onRankChanged);
        player.CharacterAdded.connect(this, &ToolManager::onRespawned);
        // The handlers hear of changes, so the values already set are dealt with here.
        followPermission();
    }

private:
    void followPermission()
    {
        if (player.MayBuild)
            giveBuildTools();
        else
            removeBuildTools();
        // Comes last because removeBuildTools takes the owner's tools too: an owner who loses
        // MayBuild loses both sets and gets the owner's back here.
        giveOwnerTools();
    }

    void onRankChanged()
    {
        giveOwnerTools();
        if (player.PersonalServerRank <= PRIVILEGE_LEVEL::BANNED)
            client.services.get<PlayerRemoval>().remove(client.localPlayer, BANNED_MESSAGE);
    }

    // The tools given so far have gone with the old backpack.
    void onRespawned()
    {
        hasBuildTools = hasOwnerTools = false;
        // Tools that were not destroyed stay listed, so removeBuildTools can still reach them.
        std::erase_if(localBuildTools, [](const Ref<Object>& tool) { return tool->isDestroyed(); });
        followPermission();
    }

    void giveBuildTools() { give(BUILD_CACHE, hasBuildTools); }

    void giveOwnerTools()
    {
        if (player.PersonalServerRank >= PRIVILEGE_LEVEL::OWNER)
            give(OWNER_CACHE, hasOwnerTools);
    }

    void give(std::string_view cacheName, bool& isGiven)
    {
        const auto cache = client.world->sharedStorage->findChild(cacheName);
        // The cache is tested first, so a missing one leaves the flag false and a later call can
        // still give the tools. A flag that is already true prevents a second set.
        if (!cache || std::exchange(isGiven, true))
            return;
        for (const auto& tool : cache->children()) {
            const auto copy = clone(tool);
            localBuildTools.push_back(copy);
            copy->Parent = player.tools();
        }
    }

    // Takes the owner's tools too.
    void removeBuildTools()
    {
        if (!hasBuildTools)
            return;
        hasBuildTools = hasOwnerTools = false;
        for (const auto& tool : std::exchange(localBuildTools, {}))
            tool->destroy();
    }

    Client& client;
    Player& player;
    bool hasBuildTools = false;
    bool hasOwnerTools = false;
    std::vector<Ref<Object>> localBuildTools;
};

} // namespace
} // namespace quelmar::buildtools

void quelmar::runBuildToolManager(Client& client, Script& script)
{
    buildtools::fillCaches(client);
    script.keep<buildtools::ToolManager>(client);
}
