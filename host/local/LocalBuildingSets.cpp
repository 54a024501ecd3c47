/*
 * Keeps building sets by user and their items by set, and answers requests for either through one
 * shared look-up. The constructor publishes one set for each set name among the stock models,
 * under the game's creator, and sorts the models into them.
 */
#include "local/LocalBuildingSets.h"

#include "local/LocalAssets.h"
#include "local/StockModels.h"

namespace quelmar::host {

LocalBuildingSets::LocalBuildingSets(LocalGame& game) : game(game)
{
    std::map<std::string, std::int64_t> setIds;
    for (const StockModel& model : stockModels()) {
        if (!setIds.contains(model.setName))
            setIds[model.setName] = publish(LocalGame::CREATOR_ID, model.setName, {});
        items[setIds[model.setName]].push_back({model.name, model.assetId, LocalAssets::versionOf(model.assetId)});
    }
}

std::int64_t LocalBuildingSets::publish(std::int64_t userId, const std::string& name, std::vector<SetItem> setItems)
{
    // A user's first set is preceded by two empty ones, so the first published set of all gets id
    // 3.
    if (!sets.contains(userId)) {
        addSet(userId, "My Decals");
        addSet(userId, "My Models");
    }
    const std::int64_t setId = addSet(userId, name);
    items[setId] = std::move(setItems);
    return setId;
}

template <class T>
Pending<std::optional<T>> LocalBuildingSets::lookUp(const std::map<std::int64_t, T>& table, std::int64_t id)
{
    // Reachability is fixed when the request is made, but the table is held by reference and read
    // only when the answer is due, so sets published in between are found. An unknown id gives no
    // value, while a known set without items gives an empty list.
    const auto answer = [&table, id, succeeds = isReachable]() -> std::optional<T> {
        if (!succeeds)
            throw Error("The catalogue of building sets cannot be reached");
        const auto entry = table.find(id);
        return entry == table.end() ? std::nullopt : std::optional(entry->second);
    };
    return game.answerLater(answer, latency);
}

Pending<BuildingSets::Sets> LocalBuildingSets::setsOf(std::int64_t userId)
{
    return lookUp(sets, userId);
}

Pending<BuildingSets::Items> LocalBuildingSets::itemsOf(std::int64_t setId)
{
    game.Called.fire("ListSetItems", {setId});
    return lookUp(items, setId);
}

std::int64_t LocalBuildingSets::addSet(std::int64_t userId, const std::string& name)
{
    // Every set has an entry in items, even an empty one, and none is ever erased, so the size
    // plus one is a free id.
    const std::int64_t setId = std::ssize(items) + 1;
    items[setId] = {};
    sets[userId].push_back({name, setId});
    return setId;
}

} // namespace quelmar::host
