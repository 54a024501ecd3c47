/*
 * Keeps at most four columns, looked up by name or id, and sorts them again after each addition or
 * change of the primary one. Each such change, like a removal, raises the revision, from which the
 * leaderboard learns that all rows need a rebuild.
 */
#include "Modules/PlayerlistModule/Columns.h"

#include "common/Leaderstats.h"

namespace quelmar::playerlist {
namespace {

double priorityOf(const Object& statistic)
{
    const auto holder = statistic.findChild<ValueObject>("Priority");
    const double priority = holder ? holder->value().number().value_or(0) : 0;
    // NaN compares false with everything, which would break the strict ordering that the sort
    // requires.
    return std::isnan(priority) ? 0 : priority;
}

} // namespace

StatColumn* Columns::named(std::string_view name)
{
    const auto found = std::ranges::find(GameStats, name, &StatColumn::Name);
    return found == GameStats.end() ? nullptr : &*found;
}

StatColumn* Columns::withId(int id)
{
    const auto found = std::ranges::find(GameStats, id, &StatColumn::AddId);
    return found == GameStats.end() ? nullptr : &*found;
}

void Columns::addNewStats(const Object& folder)
{
    for (const auto& child : folder.children()) {
        if (GameStats.size() == MAX_LEADERSTATS)
            return;
        // Players share a column by name, so a second player's statistic of the same name adds
        // none.
        if (named(child->Name.get()) || !asStatistic(child))
            continue;
        GameStats.push_back({.Name = child->Name,
                             .Text = NO_VALUE,
                             .AddId = nextId++,
                             .IsPrimary = child->findChild("IsPrimary") != nullptr,
                             .Priority = priorityOf(*child)});
        sortLeaderStats();
    }
}

void Columns::remove(std::string_view name)
{
    if (std::erase_if(GameStats, [&](const StatColumn& column) { return column.Name == name; }) > 0)
        ++revisionCount;
}

void Columns::makePrimary(int id)
{
    if (StatColumn* column = withId(id)) {
        // Cleared before the other is set, so that a column already in front stays primary.
        GameStats.front().IsPrimary = false;
        column->IsPrimary = true;
        sortLeaderStats();
    }
}

void Columns::sortLeaderStats()
{
    // False sorts before true, so a primary column of priority 5 precedes an ordinary one of
    // priority 1. The id settles ties by age.
    std::ranges::sort(GameStats, {}, [](const StatColumn& c) { return std::tuple(!c.IsPrimary, c.Priority, c.AddId); });
    ++revisionCount;
}

} // namespace quelmar::playerlist
