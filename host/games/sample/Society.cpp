/*
 * Gives the players of the match their relations to the local player and their distinctions, then
 * starts a server script that sends notices from time to time. The set-up finds players by id, so
 * they must have joined before.
 */
#include "games/sample/Sample.h"

#include "common/Staff.h"
#include "local/LocalCommunity.h"
#include "platform/services/NoticeService.h"

namespace quelmar::host::sample {
namespace {

// These must equal the ids with which the players join in Match.cpp.
constexpr std::int64_t BOB = 11;
constexpr std::int64_t CLEO = 12;
constexpr std::int64_t DMITRI = 13;
constexpr std::int64_t ESME = 14;
constexpr std::int64_t FARID = 15;

constexpr Seconds FIRST_TOAST = 7;
constexpr Seconds TOAST_PERIOD = 20;

void keepRewarding(LocalClient& local)
{
    Tasks& tasks = local.game.server.tasks;
    NoticeService& notices = local.client.services.get<NoticeService>();
    const Ref<Player> self = local.client.localPlayer;

    // The badge comes after 7 seconds and the friend request after 27. From then on points and the
    // notification take turns, the first at 47 and 67, so each returns every 40 seconds.
    tasks.wait(FIRST_TOAST);
    notices.BadgeAwarded.fire({self->UserId, "You earned \"First Steps\"!"});
    tasks.wait(TOAST_PERIOD);
    // Farid is looked up only now, since he may have left during the waits; the request is then
    // dropped.
    if (const auto admirer = local.game.world->players->withUserId(FARID))
        local.game.backends.get<LocalCommunity>().requestFriendship(admirer, self);
    while (true) {
        tasks.wait(TOAST_PERIOD);
        notices.PointsAwarded.fire({self->UserId, 25});
        tasks.wait(TOAST_PERIOD);
        local.client.hooks.set("SendNotification", Record{{"Title", "Flag taken"}, {"Text", "Defend your tower!"}});
    }
}

} // namespace

void addSociety(LocalClient& local)
{
    LocalCommunity& community = local.game.backends.get<LocalCommunity>();
    const Players& players = *local.game.world->players;
    const Ref<Player> self = local.client.localPlayer;

    // Bob's request answers the player's own, while Farid's later one goes in one direction only.
    community.requestFriendship(self, players.withUserId(BOB));
    community.requestFriendship(players.withUserId(BOB), self);
    community.follows.emplace(ESME, self->UserId);
    community.groupRanks[{DMITRI, STAFF_GROUP_ID}] = 1;
    community.verified.insert(CLEO);
    players.withUserId(CLEO)->Membership = Membership::Zorvane;
    players.withUserId(ESME)->Membership = Membership::KaimZorvane;

    Server& server = local.game.server;
    server.runScript("Rewards", server.scriptFolder, [&local](Script&) { keepRewarding(local); });
}

} // namespace quelmar::host::sample
