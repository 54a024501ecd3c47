/*
 * Listens to each player's folder of statistics and turns what happens there into columns, cells
 * and scores. Handlers first adjust the columns or note an entry as outdated, then call the
 * rebuild, which compares the column revision with the one last shown and visits either all rows
 * or just the outdated ones. A changed value skips the rebuild and touches one cell and one score.
 * Connections are kept in the entry, by child or by statistic, so dropping either also drops its
 * handlers.
 */
#include "Modules/PlayerlistModule/Leaderboard.h"

#include "common/Leaderstats.h"

namespace quelmar::playerlist {
namespace {

Ref<Object> findStat(const Player& player, std::string_view name)
{
    const auto folder = player.findChild(LEADERSTATS);
    return folder ? folder->findChild(name) : nullptr;
}

} // namespace

Leaderboard::Leaderboard(Client& client, Panel& panel, PlayerlistModule& face)
    : client(client), panel(panel), face(face)
{
}

void Leaderboard::add(Entry entry)
{
    Player& player = *entry->player;
    entry->watches += player.ChildAdded.connect([this, entry](const Ref<Object>& child) { watchChild(entry, child); });
    entry->watches +=
        player.ChildRemoved.connect([this, entry](const Ref<Object>& child) { onChildRemoved(entry, child); });
    entry->watches += player.Neutral.onChange([this, entry] { standings.regroup(*entry); });
    entry->watches += player.TeamColor.onChange([this, entry] { standings.regroup(*entry); });
    PlayerEntries.push_back(entry);
    entry->isListed = true;
    // The row needs its columns before any cell can be filled.
    entry->row.setColumns(columns.all());

    // The top row hangs directly in the container and never joins the standings, yet it gets cells
    // like any other row.
    if (entry->row.kind == Row::Kind::Top) {
        entry->row.moveTo(0);
        entry->row.frame->Parent = panel.container;
    } else {
        entry->row.frame->Parent = panel.scrollList;
        // Filling the cells also stores the scores, so they are in place when the entry joins the
        // standings.
        syncCells(entry);
        standings.add(*entry);
    }

    // Children that were there before the handlers were connected raise no event, so they are
    // visited by hand.
    for (const auto& child : player.children())
        watchChild(entry, child);
    updateLeaderstatFrames(entry);
}

void Leaderboard::remove(const Ref<Player>& player)
{
    // A player may have more than one row. The rows that stay keep their order at the front, and
    // those to remove gather at the end.
    const auto leaving =
        std::ranges::stable_partition(PlayerEntries, [&](Entry entry) { return entry->player != player; });
    // These copies keep the entries alive once the list has let go of them.
    const std::vector gone(leaving.begin(), leaving.end());
    PlayerEntries.erase(leaving.begin(), leaving.end());
    for (Entry entry : gone) {
        standings.remove(*entry);
        // From here on the rebuild and late handlers pass this entry over, even if it is still
        // noted as outdated.
        entry->isListed = false;
        // The handlers hold the entry and the entry holds their connections, a ring that has to be
        // broken by hand.
        entry->watches.clear();
        entry->childWatches.clear();
        entry->stats.clear();
        entry->row.frame->destroy();
    }
}

void Leaderboard::watchTeams()
{
    // Builds one handler for either direction; children that are not teams are ignored.
    const auto onTeams = [this](void (Standings::*change)(const Ref<Team>&)) {
        return [this, change](const Ref<Object>& child) {
            if (const auto team = as<Team>(child)) {
                (standings.*change)(team);
                updateLeaderstatFrames();
            }
        };
    };
    const auto onTeamAdded = onTeams(&Standings::addTeam);
    client.world->teams->ChildAdded.connect(onTeamAdded);
    client.world->teams->ChildRemoved.connect(onTeams(&Standings::removeTeam));
    // Teams already present go through the same handler as later ones.
    std::ranges::for_each(client.world->teams->children(), onTeamAdded);
}

// Any child of the player may become the folder by a change of its name.
void Leaderboard::watchChild(Entry entry, const Ref<Object>& child)
{
    if (!entry->isListed)
        return;
    // A fresh set replaces the child's earlier connections, so a second visit after a rename does
    // not connect everything twice.
    Connections& watches = entry->childWatches[child.get()] = {};
    // The child is held by bare pointer, since a counted reference inside a handler on its own
    // event would keep it alive.
    watches += child->Name.onChange([this, entry, renamed = child.get()] { watchChild(entry, refOf(*renamed)); });
    if (child->Name == LEADERSTATS)
        watchFolder(entry, child);
}

void Leaderboard::onChildRemoved(Entry entry, const Ref<Object>& child)
{
    entry->childWatches.erase(child.get());
    if (child->Name != LEADERSTATS)
        return;
    // Losing the folder counts as losing each statistic in it, so columns that nobody else needs
    // go as well.
    for (const auto& statistic : child->children())
        onStatRemoved(entry, statistic);
    updateLeaderstatFrames(entry);
}

void Leaderboard::watchFolder(Entry entry, const Ref<Object>& folder)
{
    const auto discover = [this, entry, folder = folder.get()] {
        columns.addNewStats(*folder);
        updateLeaderstatFrames(entry);
    };
    // The folder's handlers join its name handler in one set, so that removing the folder drops
    // them together.
    Connections& watches = entry->childWatches[folder.get()];
    watches += folder->ChildAdded.connect([this, entry, discover](const Ref<Object>& child) {
        if (asStatistic(child)) {
            watchName(entry, child);
            discover();
        }
    });
    watches += folder->ChildRemoved.connect([this, entry](const Ref<Object>& child) { onStatRemoved(entry, child); });
    for (const auto& statistic : folder->children<ValueObject>())
        watchName(entry, statistic);
    discover();
}

// A statistic that gets its name only after it was added finds its cell at the next rebuild, whoever causes that.
void Leaderboard::watchName(Entry entry, const Ref<Object>& statistic)
{
    Connections& watches = entry->childWatches[statistic.get()] = {};
    watches += statistic->Name.onChange([this, entry] {
        // Only noted here, and once per entry however often the name changes; the cell keeps its
        // old tie until the rebuild.
        if (std::ranges::find(outdated, entry) == outdated.end())
            outdated.push_back(entry);
    });
}

void Leaderboard::onStatRemoved(Entry entry, const Ref<Object>& removed)
{
    entry->childWatches.erase(removed.get());
    if (!asStatistic(removed))
        return;
    const std::string name = removed->Name;
    // A column lasts as long as some listed player has a statistic of its name. If two players
    // have one, the first loss only clears that player's cell; the second removes the column.
    if (!doesStatExists(name)) {
        columns.remove(name);
    } else if (StatColumn* column = columns.named(name)) {
        dropStat(*entry, column->AddId);
        standings.rescore(*entry, column->AddId);
        if (entry->player == client.localPlayer)
            face.OnStatChanged.fire(name, Columns::NO_VALUE);
    }
    // If the folder holds another statistic of the same name, this rebuild ties the emptied cell
    // to that one.
    updateLeaderstatFrames(entry);
}

void Leaderboard::onValueChanged(PlayerEntry& entry, int columnId)
{
    // The statistic is sure to be found, because this handler's connection is stored in it and
    // goes with it.
    showValue(entry, *entry.statIn(columnId));
    // The new score was stored by the line above, so the order of the two matters.
    standings.rescore(entry, columnId);
    if (const StatColumn* column = ownColumn(entry, columnId))
        face.OnStatChanged.fire(column->Name, column->Text);
}

bool Leaderboard::doesStatExists(const std::string& name) const
{
    return std::ranges::any_of(PlayerEntries, [&](Entry entry) { return findStat(*entry->player, name) != nullptr; });
}

// The rebuild. It visits every row only when the columns have changed.
void Leaderboard::updateLeaderstatFrames(Entry changed)
{
    if (changed)
        outdated.push_back(changed);
    // Records the current revision while comparing it with the old one, so several column changes
    // since the last rebuild cost a single full pass.
    if (std::exchange(shownRevision, columns.revision()) != columns.revision()) {
        for (Entry entry : PlayerEntries) {
            entry->row.setColumns(columns.all());
            // Dropping a statistic whose column is gone also ends its value handler.
            std::erase_if(entry->stats, [&](const PlayerEntry::Stat& stat) { return !columns.withId(stat.columnId); });
            syncCells(entry);
        }
        standings.rescoreAll();
        panel.setColumnCount(columns.all().size());
    } else {
        for (Entry entry : outdated) {
            // An entry noted twice costs little: the second time its cells already match and it is
            // skipped.
            if (!entry->isListed || !syncCells(entry))
                continue;
            for (const StatColumn& column : columns.all())
                standings.rescore(*entry, column.AddId);
        }
    }
    outdated.clear();
    // Fires even when nothing changed, and last, so that listeners find rows and standings up to
    // date.
    face.OnLeaderstatsChanged.fire(columns.all());
}

// Ties each cell to the statistic that now bears its column's name. True when that changed anything.
bool Leaderboard::syncCells(Entry entry)
{
    bool hasChanged = false;
    for (const StatColumn& column : columns.all()) {
        const auto object = asStatistic(findStat(*entry->player, column.Name));
        const PlayerEntry::Stat* shown = entry->statIn(column.AddId);
        // Also true when both are null: an empty cell with no statistic to show needs nothing.
        if (object == (shown ? shown->object : nullptr))
            continue;
        hasChanged = true;
        // The old tie goes first, so that an entry never has two statistics for one column.
        if (shown)
            dropStat(*entry, column.AddId);
        if (object)
            initializeStatText(entry, column.AddId, object);
    }
    return hasChanged;
}

void Leaderboard::initializeStatText(Entry entry, int columnId, const Ref<ValueObject>& object)
{
    PlayerEntry::Stat& stat = entry->stats.emplace_back();
    stat.columnId = columnId;
    stat.object = object;
    // The handler takes the column's id and not the address of `stat`, which moves when the vector
    // grows or shrinks.
    stat.watches += object->ValueChanged.connect([this, entry, columnId] { onValueChanged(*entry, columnId); });
    // The marker is otherwise read only when a column is made. Added later, to any listed player's
    // statistic, it moves the column to the front for the whole list.
    stat.watches += object->ChildAdded.connect([this, columnId](const Ref<Object>& child) {
        if (child->Name != "IsPrimary")
            return;
        columns.makePrimary(columnId);
        updateLeaderstatFrames();
        face.OnLeaderstatsChanged.fire(columns.all());
    });
    showValue(*entry, stat);
}

// A column carries the local player's text, so for anybody else's entry this is null.
StatColumn* Leaderboard::ownColumn(const PlayerEntry& entry, int columnId)
{
    return entry.player == client.localPlayer ? columns.withId(columnId) : nullptr;
}

void Leaderboard::showValue(PlayerEntry& entry, PlayerEntry::Stat& stat)
{
    stat.score = getScoreValue(*stat.object);
    std::string text = formatScore(stat.score);
    // The column takes a copy before the text is moved into the row.
    if (StatColumn* column = ownColumn(entry, stat.columnId))
        column->Text = text;
    entry.row.setValue(stat.columnId, std::move(text));
}

void Leaderboard::dropStat(PlayerEntry& entry, int columnId)
{
    std::erase_if(entry.stats, [&](const PlayerEntry::Stat& stat) { return stat.columnId == columnId; });
    entry.row.clearValue(columnId);
    if (StatColumn* column = ownColumn(entry, columnId))
        column->Text = Columns::NO_VALUE;
}

} // namespace quelmar::playerlist
