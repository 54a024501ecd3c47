// The stand-in's catalogue of building sets. The game's creator starts with the sets of the stock models.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/BuildingSets.h"

namespace quelmar::host {

class LocalBuildingSets : public BuildingSets {
public:
    explicit LocalBuildingSets(LocalGame& game);

    // Adds a set after the user's others, and gives its id.
    std::int64_t publish(std::int64_t userId, const std::string& name, std::vector<SetItem> setItems);

    Pending<Sets> setsOf(std::int64_t userId) override;
    Pending<Items> itemsOf(std::int64_t setId) override;

    // Both hold for the requests made from now on.
    Seconds latency = 0;
    bool isReachable = true;

private:
    template <class T>
    Pending<std::optional<T>> lookUp(const std::map<std::int64_t, T>& table, std::int64_t id);

    std::int64_t addSet(std::int64_t userId, const std::string& name);

    LocalGame& game;
    std::map<std::int64_t, std::vector<BuildingSet>> sets; // by user
    std::map<std::int64_t, std::vector<SetItem>> items;    // by set
};

} // namespace quelmar::host
