// Follows the players' statistics and the teams, and keeps the columns, the cells and the standings in step with them.
#pragma once

#include "Modules/PlayerlistModule/Standings.h"

namespace quelmar::playerlist {

class Leaderboard {
public:
    // `face` is whose events it fires.
    Leaderboard(Client& client, Panel& panel, PlayerlistModule& face);

    const std::vector<StatColumn>& stats() const { return columns.all(); }

    void add(const Ref<PlayerEntry>& entry);

    // Destroys every row of the player. The columns stay.
    void remove(const Ref<Player>& player);

    void watchTeams();

private:
    // A handler holds its entry, since the events that it fires may take the entry off the list.
    using Entry = const Ref<PlayerEntry>&;

    void watchChild(Entry entry, const Ref<Object>& child);
    void onChildRemoved(Entry entry, const Ref<Object>& child);
    void watchFolder(Entry entry, const Ref<Object>& folder);
    void watchName(Entry entry, const Ref<Object>& statistic);
    void onStatRemoved(Entry entry, const Ref<Object>& removed);
    void onValueChanged(PlayerEntry& entry, int columnId);
    bool doesStatExists(const std::string& name) const;

    void updateLeaderstatFrames(Entry changed = nullptr);
    bool syncCells(Entry entry);
    void initializeStatText(Entry entry, int columnId, const Ref<ValueObject>& object);
    StatColumn* ownColumn(const PlayerEntry& entry, int columnId);
    void showValue(PlayerEntry& entry, PlayerEntry::Stat& stat);
    void dropStat(PlayerEntry& entry, int columnId);

    Client& client;
    Panel& panel;
    PlayerlistModule& face;
    Columns columns;
    Standings standings{panel, columns};
    std::vector<Ref<PlayerEntry>> PlayerEntries;
    std::vector<Ref<PlayerEntry>> outdated; // whose cells the next rebuild must look at
    int shownRevision = 0;                  // of the columns
};

} // namespace quelmar::playerlist
