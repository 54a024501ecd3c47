// The rows in their order and groups, and the team sums. The order is kept, never worked out afresh, so a changed
// value costs a binary search and a write to each row that moves.
#pragma once

#include "Modules/PlayerlistModule/Columns.h"
#include "Modules/PlayerlistModule/Panel.h"
#include "Modules/PlayerlistModule/PlayerEntry.h"

#include <list>

namespace quelmar::playerlist {

// A member of a group, with its row's frame at hand: moving rows is what a re-sort does most, and it need not then
// fetch each entry.
struct Member {
    PlayerEntry* entry;
    Frame* frame;
};

// A team's players, or the neutral ones.
struct Group {
    Ref<Team> team;
    std::optional<Row> header; // the neutral group has one only while there are teams
    std::vector<Member> members;
    double firstMemberTop = 0;
    Connections watches;
};

// A place in the list: before the group's member of that index, or with no group below the last row.
struct Spot {
    const Group* group = nullptr;
    std::size_t index = 0;
};

class Standings {
public:
    Standings(Panel& panel, const Columns& columns);

    // The top row is in no group: the other calls pass over it.
    void add(PlayerEntry& entry);
    void remove(PlayerEntry& entry);

    // The player's team colour or neutral flag has changed.
    void regroup(PlayerEntry& entry);

    // One of the entry's scores has changed, come or gone.
    void rescore(PlayerEntry& entry, int columnId);

    // The columns have changed, and with them perhaps every score.
    void rescoreAll();

    // A team takes the place of an earlier one of its colour, at the end of the list.
    void addTeam(const Ref<Team>& team);
    void removeTeam(const Ref<Team>& team);

private:
    Group& neutral() { return groups.back(); }
    Group& groupFor(const Player& player);
    Score keyOf(PlayerEntry& entry) const;

    void makeHeader(Group& group, const std::string& name, const Color& color);
    void dropTeam(std::list<Group>::iterator team);
    void regroupAll();
    void reorder(PlayerEntry& entry, Score key);

    bool comesFirst(const Group& one, const Group& other) const;
    void placeBetween(Spot first, Spot last);
    void placeMembers(const Group& group, std::size_t begin, std::size_t end) const;
    void updateSum(Group& group, int columnId);
    void updateSums(Group& group);

    Panel& panel;
    const Columns& columns;
    const double playerPitch;
    std::list<Group> groups; // the teams in the order of their adding, then the neutral group
};

} // namespace quelmar::playerlist
