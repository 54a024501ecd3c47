// Which statistics the list shows, and in which order.
#pragma once

#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar::playerlist {

// A column is known everywhere by its `AddId`, which outlasts every change of the order.
class Columns {
public:
    static constexpr std::size_t MAX_LEADERSTATS = 4;
    static inline const std::string NO_VALUE = "-";

    const std::vector<StatColumn>& all() const { return GameStats; }

    // Rises whenever a column comes, goes or moves.
    int revision() const { return revisionCount; }

    bool isFirst(int id) const { return !GameStats.empty() && GameStats.front().AddId == id; }

    // Null when there is none; good until the next change.
    StatColumn* named(std::string_view name);
    StatColumn* withId(int id);

    // Makes columns of the folder's statistics that are none yet, for as long as there is room.
    void addNewStats(const Object& folder);
    void remove(std::string_view name);
    void makePrimary(int id);

private:
    void sortLeaderStats();

    std::vector<StatColumn> GameStats;
    int nextId = 0;
    int revisionCount = 0;
};

} // namespace quelmar::playerlist
