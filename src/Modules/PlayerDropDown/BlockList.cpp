#include "Modules/PlayerDropDown/BlockList.h"

#include "platform/services/BlockService.h"
#include "platform/services/WebApi.h"

namespace quelmar::social {

BlockList::BlockList(Client& client) : client(client)
{
    if (client.localPlayer->UserId > 0) {
        isLoading = true;
        client.tasks.spawn([this] { GetBlockedPlayersAsync(); });
    }
}

// A block holds for this game whatever the platform answers, and so does its end.
void BlockList::BlockPlayerAsync(const Ref<Player>& player)
{
    if (!isOtherUser(player) || !BlockedList.insert(player->UserId).second)
        return;
    const std::int64_t userId = player->UserId;
    unblockedWhileLoading.erase(userId);
    BlockStatusChanged.fire(userId, true);
    client.services.get<BlockService>().block(client.localPlayer->UserId, userId).tryAwait();
}

void BlockList::UnblockPlayerAsync(const Ref<Player>& player)
{
    if (!player || BlockedList.erase(player->UserId) == 0)
        return;
    const std::int64_t userId = player->UserId;
    if (isLoading)
        unblockedWhileLoading.insert(userId);
    BlockStatusChanged.fire(userId, false);
    client.services.get<BlockService>().unblock(client.localPlayer->UserId, userId).tryAwait();
}

void BlockList::MutePlayer(const Ref<Player>& player)
{
    if (isOtherUser(player))
        MutedList.insert(player->UserId);
}

void BlockList::UnmutePlayer(const Ref<Player>& player)
{
    if (player)
        MutedList.erase(player->UserId);
}

void BlockList::GetBlockedPlayersAsync()
{
    const std::string path =
        "userblock/getblockedusers?userId=" + std::to_string(client.localPlayer->UserId) + "&page=1";
    const auto body = client.services.get<WebApi>().get(path).tryAwait();
    isLoading = false;
    const auto unblocked = std::exchange(unblockedWhileLoading, {});
    const Value answer = tryDecodeJson(body.value_or("")).value_or(Value());
    const Value users = answer["userList"];
    if (!answer["success"].isTrue() || !users.list())
        return;
    // The answer may predate an unblock of this game, and must not bring the block back.
    for (const Value& user : *users.list()) {
        if (const std::int64_t userId = user.integer().value_or(0); isOtherUser(userId) && !unblocked.contains(userId))
            BlockedList.insert(userId);
    }
    BlockListArrived.fire();
}

// By the user id, since another player of the user's own account is the user too.
bool BlockList::isOtherUser(const Ref<Player>& player) const
{
    return player && isOtherUser(player->UserId);
}

// An account, and not the user's own: the lists hold nothing else, whoever names it.
bool BlockList::isOtherUser(std::int64_t userId) const
{
    return userId > 0 && userId != client.localPlayer->UserId;
}

} // namespace quelmar::social
