/*
 * Asks the platform for users' building sets and for the items of one set, and builds the
 * addresses of item thumbnails. The site for thumbnails is worked out once, at construction, while
 * listings and items are fetched on demand. Item requests are kept by set id, so later calls share
 * an earlier answer.
 */
#include "Libraries/QmrGui/SetCatalogue.h"

#include "Libraries/QmrGui/Looks.h"
#include "platform/services/WebApi.h"

namespace quelmar::widgets {
namespace {

constexpr std::string_view MAIN_HOST_WORD = "www";
constexpr std::string_view ASSET_HOST_WORD = "assetgame";
constexpr std::string_view ADMIN_SET = "Beta";
constexpr std::size_t OWN_COLLECTIONS = 2; // every user's list starts with their decals and their models

std::string thumbnailSiteOf(const Client& client)
{
    std::string site = client.services.get<WebApi>().baseUrl();
    // Lower case first, because the search for the host word below is case-sensitive.
    for (char& letter : site) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    if (client.flags.isOn("UseNewSubdomainsInCoreScripts")) {
        // The search resumes behind the inserted word: a match at 7 continues from 16.
        for (auto at = site.find(MAIN_HOST_WORD); at != site.npos;
             at = site.find(MAIN_HOST_WORD, at + ASSET_HOST_WORD.size()))
            site.replace(at, MAIN_HOST_WORD.size(), ASSET_HOST_WORD);
    }
    return site;
}

} // namespace

SetCatalogue::SetCatalogue(Client& client, bool useAssetVersionId)
    : service(client.services.get<BuildingSets>()),
      useAssetVersionId(useAssetVersionId),
      thumbnailSite(thumbnailSiteOf(client))
{
}

std::vector<BuildingSet> SetCatalogue::listSets(const std::vector<std::int64_t>& userIds,
                                                bool showAdminCategories) const
{
    std::vector<BuildingSet> listed;
    for (const std::int64_t userId : userIds) {
        const auto sets = service.setsOf(userId).await();
        // A null answer, or a list of two sets or fewer, adds nothing.
        for (std::size_t index = OWN_COLLECTIONS; sets && index < sets->size(); ++index) {
            const BuildingSet& set = (*sets)[index];
            if (showAdminCategories || set.Name != ADMIN_SET)
                listed.insert(set.Name == TERRAIN_SET ? listed.begin() : listed.end(), set);
        }
    }
    return listed;
}

BuildingSets::Items SetCatalogue::itemsOf(std::int64_t setId)
{
    if (!requests.contains(setId))
        requests.emplace(setId, service.itemsOf(setId));
    // A copy, so the wait does not depend on the map entry staying in place.
    const auto request = requests.at(setId);
    try {
        return request.await();
    } catch (const Error&) {
        // Forgetting the failed request lets the next call ask again.
        requests.erase(setId);
        throw;
    }
}

std::string SetCatalogue::thumbnail(std::int64_t id, int side) const
{
    const std::string pixels = std::to_string(side);
    return siteAddress(thumbnailSite, "Game/Tools/ThumbnailAsset.ashx?fmt=png&wd=" + pixels + "&ht=" + pixels +
                                          (useAssetVersionId ? "&assetversionid=" : "&aid=") + std::to_string(id));
}

} // namespace quelmar::widgets
