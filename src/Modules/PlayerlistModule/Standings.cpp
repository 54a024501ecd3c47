#include "Modules/PlayerlistModule/Standings.h"

namespace quelmar::playerlist {
namespace {

constexpr Spot END{};

bool standsAbove(const PlayerEntry* a, const PlayerEntry* b)
{
    return a->PrimaryStat == b->PrimaryStat ? a->sortName < b->sortName : outranks(a->PrimaryStat, b->PrimaryStat);
}

template <class Members>
auto at(Members& members, std::size_t index)
{
    return members.begin() + static_cast<std::ptrdiff_t>(index);
}

std::size_t indexOf(const std::vector<Member>& members, PlayerEntry& entry)
{
    const auto firstEqual = std::ranges::lower_bound(members, &entry, standsAbove, &Member::entry);
    return static_cast<std::size_t>(std::ranges::find(firstEqual, members.end(), &entry, &Member::entry) -
                                    members.begin());
}

std::size_t takeOut(std::vector<Member>& members, PlayerEntry& entry)
{
    const auto next = members.erase(at(members, indexOf(members, entry)));
    return static_cast<std::size_t>(next - members.begin());
}

// The index that the member at `from` takes when it is put in again among the others, which are in order: as
// `takeOut` and `putIn` would give, but found without moving the members below both places.
std::size_t newIndexOf(const std::vector<Member>& members, std::size_t from)
{
    PlayerEntry* const entry = members[from].entry;
    const auto above = std::ranges::upper_bound(members.begin(), at(members, from), entry, standsAbove, &Member::entry);
    if (above != at(members, from))
        return static_cast<std::size_t>(above - members.begin());
    const auto below =
        std::ranges::upper_bound(at(members, from + 1), members.end(), entry, standsAbove, &Member::entry);
    return static_cast<std::size_t>(below - members.begin()) - 1;
}

// Moves one member, and those between its two places by one.
void shift(std::vector<Member>& members, std::size_t from, std::size_t to)
{
    const Member moved = members[from];
    if (to < from)
        std::move_backward(at(members, to), at(members, from), at(members, from + 1));
    else
        std::move(at(members, from + 1), at(members, to + 1), at(members, from));
    members[to] = moved;
}

std::size_t putIn(std::vector<Member>& members, PlayerEntry& entry)
{
    const auto place = std::ranges::upper_bound(members, &entry, standsAbove, &Member::entry);
    const auto inserted = members.insert(place, {&entry, entry.row.frame.get()});
    return static_cast<std::size_t>(inserted - members.begin());
}

} // namespace

Standings::Standings(Panel& panel, const Columns& columns)
    : panel(panel), columns(columns), playerPitch(panel.look.PlayerEntrySizeY + panel.look.TILE_SPACING), groups(1)
{
}

void Standings::add(PlayerEntry& entry)
{
    Group& group = groupFor(*entry.player);
    entry.group = &group;
    entry.PrimaryStat = keyOf(entry);
    placeBetween({&group, putIn(group.members, entry)}, END);
    updateSums(group);
}

void Standings::remove(PlayerEntry& entry)
{
    if (Group* group = std::exchange(entry.group, nullptr)) {
        placeBetween({group, takeOut(group->members, entry)}, END);
        updateSums(*group);
    }
}

// One step rather than a removal and an addition: the rows below both places would move away and back, and a list
// scrolled to its end would lose a row's height of its scrolling on the way.
void Standings::regroup(PlayerEntry& entry)
{
    Group* const left = entry.group;
    Group& joined = groupFor(*entry.player);
    if (!left || left == &joined)
        return;
    const Spot gap{left, takeOut(left->members, entry)};
    entry.group = &joined;
    const Spot arrival{&joined, putIn(joined.members, entry)};
    // What lies between the two places moves by one row, the player's own row among it.
    if (comesFirst(*left, joined))
        placeBetween(gap, {&joined, arrival.index + 1});
    else
        placeBetween(arrival, gap);
    updateSums(*left);
    updateSums(joined);
}

void Standings::rescore(PlayerEntry& entry, int columnId)
{
    if (!entry.group)
        return;
    if (columns.isFirst(columnId))
        reorder(entry, keyOf(entry));
    updateSum(*entry.group, columnId);
}

void Standings::rescoreAll()
{
    for (Group& group : groups) {
        for (const Member& member : group.members)
            member.entry->PrimaryStat = keyOf(*member.entry);
        std::ranges::stable_sort(group.members, standsAbove, &Member::entry);
        if (group.header)
            group.header->setColumns(columns.all());
        updateSums(group);
    }
    placeBetween({&groups.front(), 0}, END);
}

void Standings::addTeam(const Ref<Team>& team)
{
    if (!neutral().header)
        makeHeader(neutral(), "Neutral", PaletteColor::named("White").color);

    const auto added = groups.emplace(std::prev(groups.end()));
    Group& group = *added;
    group.team = team;
    makeHeader(group, team->Name, team->TeamColor->color);
    group.watches += team->Name.onChange([&group](const std::string& name) { group.header->nameLabel->Text = name; });
    group.watches += team->TeamColor.onChange([this, &group](const PaletteColor& color) {
        group.header->setColor(color.color);
        regroupAll();
    });

    const auto hasSameColor = [&](const Group& other) { return other.team->TeamColor == team->TeamColor.get(); };
    if (const auto earlier = std::find_if(groups.begin(), added, hasSameColor); earlier != added)
        dropTeam(earlier);
    regroupAll();
}

void Standings::removeTeam(const Ref<Team>& team)
{
    const auto found = std::ranges::find(groups, team, &Group::team);
    if (found == groups.end())
        return;
    dropTeam(found);
    if (groups.size() == 1) {
        neutral().header->frame->destroy();
        neutral().header.reset();
    }
    regroupAll();
}

Group& Standings::groupFor(const Player& player)
{
    for (Group& group : groups) {
        if (group.team && !player.Neutral && group.team->TeamColor->name == player.TeamColor->name)
            return group;
    }
    return neutral();
}

Score Standings::keyOf(PlayerEntry& entry) const
{
    const auto* stat = columns.all().empty() ? nullptr : entry.statIn(columns.all().front().AddId);
    return stat ? asKey(stat->score) : NO_SCORE;
}

void Standings::makeHeader(Group& group, const std::string& name, const Color& color)
{
    Row& header = group.header.emplace(panel.look, Row::Kind::Team, name);
    header.setColor(color);
    header.frame->Parent = panel.scrollList;
}

// Leaves its players with the neutral ones, for `regroupAll` to find.
void Standings::dropTeam(std::list<Group>::iterator team)
{
    neutral().members.insert(neutral().members.end(), team->members.begin(), team->members.end());
    team->header->frame->destroy();
    groups.erase(team);
}

void Standings::regroupAll()
{
    std::vector<Member> everyone;
    for (Group& group : groups)
        std::ranges::copy(std::exchange(group.members, {}), std::back_inserter(everyone));
    for (const Member& member : everyone) {
        member.entry->group = &groupFor(*member.entry->player);
        member.entry->group->members.push_back(member);
    }
    rescoreAll();
}

void Standings::reorder(PlayerEntry& entry, Score key)
{
    if (key == entry.PrimaryStat)
        return;
    auto& members = entry.group->members;
    const std::size_t from = indexOf(members, entry);
    entry.PrimaryStat = std::move(key);
    const std::size_t to = newIndexOf(members, from);
    shift(members, from, to);
    placeMembers(*entry.group, std::min(from, to), std::max(from, to) + 1);
}

bool Standings::comesFirst(const Group& one, const Group& other) const
{
    for (const Group& group : groups) {
        if (&group == &one || &group == &other)
            return &group == &one;
    }
    return false;
}

// Places every header and the members from `first` up to `last`, and sizes the list. The caller knows that the members
// below `last` keep their places; the neutral header, the only one that can appear or vanish, stands below all others.
void Standings::placeBetween(Spot first, Spot last)
{
    double top = 0;
    bool isBetween = false;
    for (Group& group : groups) {
        if (group.header) {
            const bool shows = group.team || !group.members.empty();
            group.header->frame->Visible = shows;
            group.header->moveTo(top);
            top += shows ? group.header->height() + panel.look.TILE_SPACING : 0;
        }
        group.firstMemberTop = top;
        top += static_cast<double>(group.members.size()) * playerPitch;

        std::size_t begin = 0;
        if (&group == first.group) {
            isBetween = true;
            begin = first.index;
        }
        const std::size_t end = &group == last.group ? last.index : group.members.size();
        if (isBetween)
            placeMembers(group, begin, std::max(begin, end));
        if (&group == last.group)
            isBetween = false;
    }
    panel.setRowsHeight(top);
}

void Standings::placeMembers(const Group& group, std::size_t begin, std::size_t end) const
{
    // The callbacks take what they need by value, so that the loop need not read it back after every write.
    const Member* const members = group.members.data() + begin;
    GuiObject::moveInTurn(
        end - begin, [members](std::size_t at) -> Frame& { return *members[at].frame; },
        [position = Row::positionAt(panel.look, 0), top = group.firstMemberTop, begin,
         pitch = playerPitch](std::size_t at) mutable {
            // A signed count turns into a double in one instruction, and no list is that long.
            position.Y.Offset = top + static_cast<double>(static_cast<std::int64_t>(begin + at)) * pitch;
            return position;
        });
}

// Summed afresh rather than by differences, so that fractions cannot drift and one bad value leaves no trace.
void Standings::updateSum(Group& group, int columnId)
{
    if (!group.header)
        return;
    std::optional<double> sum;
    for (const Member& member : group.members) {
        const auto* stat = member.entry->statIn(columnId);
        if (const double* number = stat ? std::get_if<double>(&stat->score) : nullptr)
            sum = sum.value_or(0) + *number;
    }
    group.header->setValue(columnId, sum ? formatScore(*sum) : "");
}

void Standings::updateSums(Group& group)
{
    for (const StatColumn& column : columns.all())
        updateSum(group, column.AddId);
}

} // namespace quelmar::playerlist
