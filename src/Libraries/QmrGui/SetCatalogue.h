// The set panel's view of the platform's catalogue: which sets it lists, their items and their thumbnails.
#pragma once

#include "platform/Platform.h"
#include "platform/services/BuildingSets.h"

namespace quelmar::widgets {

// The set whose items stand for terrain cells.
inline constexpr std::string_view TERRAIN_SET = "High Scalability";

class SetCatalogue {
public:
    SetCatalogue(Client& client, bool useAssetVersionId);

    // These two wait, and raise the platform's errors. A set's items are asked for once, unless the request fails.
    std::vector<BuildingSet> listSets(const std::vector<std::int64_t>& userIds, bool showAdminCategories) const;
    BuildingSets::Items itemsOf(std::int64_t setId);

    std::int64_t idOf(const SetItem& item) const { return useAssetVersionId ? item.AssetVersionId : item.AssetId; }
    std::string thumbnail(std::int64_t id, int side) const;

private:
    BuildingSets& service;
    const bool useAssetVersionId;
    const std::string thumbnailSite;
    std::map<std::int64_t, Pending<BuildingSets::Items>> requests;
};

} // namespace quelmar::widgets
