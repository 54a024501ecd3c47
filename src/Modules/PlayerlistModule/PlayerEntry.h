// One player's row with the values that it shows.
#pragma once

#include "Modules/PlayerlistModule/Row.h"
#include "Modules/PlayerlistModule/Score.h"

namespace quelmar::playerlist {

struct Group;

struct PlayerEntry {
    // The player's statistic in one column.
    struct Stat {
        int columnId = 0;
        Ref<ValueObject> object;
        Score score;
        Connections watches;
    };

    PlayerEntry(const Ref<Player>& player, const Look& look, Row::Kind kind)
        : player(player), row(look, kind, player->Name), sortName(player->Name)
    {
        for (char& c : sortName)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }

    // Null while the player has no statistic in that column.
    Stat* statIn(int columnId)
    {
        const auto found = std::ranges::find(stats, columnId, &Stat::columnId);
        return found == stats.end() ? nullptr : &*found;
    }

    const Ref<Player> player;
    Row row;
    std::vector<Stat> stats;

    // The leaderboard's.
    bool isListed = false;
    Connections watches;
    std::map<const Object*, Connections> childWatches; // on the player's children and on the statistics

    // The standings'.
    Score PrimaryStat = NO_SCORE;
    std::string sortName;
    Group* group = nullptr; // none for the top row
};

} // namespace quelmar::playerlist
