/*
 * Builds the player list and keeps it in step with the players in the game. Each arrival becomes a
 * shared PlayerEntry that goes to the icons, the selection and the leaderboard; on a television
 * the local player gets a second one for the top row, and the selection gets none. A departure is
 * passed on to the same parts. Calls from other components go straight to the leaderboard or the
 * visibility.
 */
#include "Modules/PlayerlistModule/PlayerlistModule.h"

#include "Modules/PlayerlistModule/Leaderboard.h"
#include "Modules/PlayerlistModule/RowIcons.h"
#include "Modules/PlayerlistModule/Visibility.h"
#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar {
namespace playerlist {
namespace {

class Playerlist final : public PlayerlistModule {
public:
    Playerlist(Client& client, const Look& look, PlayerDropDown& dropDown);

    const std::vector<StatColumn>& GetStats() const override { return leaderboard.stats(); }
    bool IsOpen() const override { return visibility.isOpen(); }
    void ToggleVisibility() override { visibility.toggle(); }
    void HideTemp(const std::string& key, bool hidden) override { visibility.hideTemporarily(key, hidden); }
    void TopbarEnabledChanged(bool enabled) override { visibility.setTopbarEnabled(enabled); }

private:
    void onPlayerAdded(const Ref<Object>& child);
    void insertPlayerEntry(const Ref<Player>& player, Row::Kind kind);
    void removePlayerEntry(const Ref<Object>& child);

    // Members are built in this order, whatever the constructor's list says, and later ones are
    // handed earlier ones: the selection needs the panel, and the icons need the selection.
    // Destruction runs backwards, so the borrowers go first.
    Client& client;
    Panel panel;
    Leaderboard leaderboard{client, panel, *this};
    RowSelection selection;
    RowIcons icons;
    Visibility visibility{client, panel};
};

Playerlist::Playerlist(Client& client, const Look& look, PlayerDropDown& dropDown)
    : client(client),
      panel(client, look),
      selection(client, panel, dropDown.CreatePlayerDropDown()),
      icons(client, look, dropDown, selection)
{
    Players& players = *client.world->players;
    players.ChildAdded.connect(this, &Playerlist::onPlayerAdded);
    players.ChildRemoved.connect(this, &Playerlist::removePlayerEntry);
    for (const auto& player : players.all())
        onPlayerAdded(player);
    // This looks up rows by user id, so it has to come after the loop that adds them.
    icons.showFriendships();
    leaderboard.watchTeams();
}

void Playerlist::onPlayerAdded(const Ref<Object>& child)
{
    // A child of another class gives null here and gets no row.
    const auto player = as<Player>(child);
    if (!player)
        return;
    insertPlayerEntry(player, Row::Kind::Player);
    if (panel.look.isTenFoot && player == client.localPlayer)
        insertPlayerEntry(player, Row::Kind::Top);
}

void Playerlist::insertPlayerEntry(const Ref<Player>& player, Row::Kind kind)
{
    const auto entry = std::make_shared<PlayerEntry>(player, panel.look, kind);
    icons.add(*entry);
    // Rows on a television are not offered for clicks, so there the selection stays empty.
    if (!panel.look.isTenFoot)
        selection.offer(entry);
    leaderboard.add(entry);
}

void Playerlist::removePlayerEntry(const Ref<Object>& child)
{
    const auto player = as<Player>(child);
    if (!player)
        return;
    // Only the leaving player's own drop-down is closed; one that is open for somebody else stays.
    if (selection.player() == player)
        selection.clear();
    icons.remove(player);
    leaderboard.remove(player);
}

} // namespace
} // namespace playerlist

std::unique_ptr<PlayerlistModule> PlayerlistModule::build(Client& client)
{
    using namespace playerlist;
    // The rows and the icons keep the look by reference, so it has to outlive the module.
    const Look& look = isTenFoot(client) ? TEN_FOOT_LOOK : DESKTOP_LOOK;
    return std::make_unique<Playerlist>(client, look, client.require<PlayerDropDown>());
}

} // namespace quelmar
