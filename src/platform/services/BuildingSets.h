// The catalogue of the sets in which users collect models to build with.
#pragma once

#include "platform/runtime/Pending.h"

#include <cstdint>

namespace quelmar {

struct BuildingSet {
    std::string Name;
    std::int64_t CategoryId = 0;
};

struct SetItem {
    std::string Name;
    std::int64_t AssetId = 0;
    std::int64_t AssetVersionId = 0;
};

// Each call gives no list for an id that the catalogue does not know.
class BuildingSets {
public:
    using Sets = std::optional<std::vector<BuildingSet>>;
    using Items = std::optional<std::vector<SetItem>>;

    virtual ~BuildingSets() = default;

    // The first two are always the user's own decals and own models.
    virtual Pending<Sets> setsOf(std::int64_t userId) = 0;

    virtual Pending<Items> itemsOf(std::int64_t setId) = 0;
};

} // namespace quelmar
