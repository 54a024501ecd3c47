/*
 * Keeps one pending answer per user id, started for the players already present and for those who
 * join later.
 */
#include "Modules/Chat/StaffCache.h"

#include "common/Staff.h"

namespace quelmar::chat {

StaffCache::StaffCache(Client& client) : client(client)
{
    Players& players = *client.world->players;
    for (const auto& player : players.all())
        lookUp(player);
    players.PlayerAdded.connect(this, &StaffCache::lookUp);
    players.PlayerRemoving.connect([this](const Ref<Player>& player) { answers.erase(player->UserId); });
}

bool StaffCache::IsPlayerAdminAsync(const Ref<Player>& player)
{
    // The null test must come first, since the look-up reads the user id.
    return player && lookUp(player).tryAwait().value_or(false);
}

Pending<bool> StaffCache::lookUp(const Ref<Player>& player)
{
    if (const auto known = answers.find(player->UserId); known != answers.end())
        return known->second;
    auto answer = askWhetherStaff(client.services.get<GroupService>(), player->UserId);
    if (client.world->players->contains(player)) // a line may arrive after its sender has left
        answers.emplace(player->UserId, answer);
    return answer;
}

} // namespace quelmar::chat
