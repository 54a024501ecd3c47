/*
 * Keeps the players as children of one object, so membership is a matter of parentage, and fires
 * the events around each change.
 */
#include "platform/scene/Players.h"

namespace quelmar {

Ref<ToolContainer> Player::tools() const
{
    return findChildOfClass<ToolContainer>();
}

void Player::afterPropertyWritten(const PropertyBase& written)
{
    // Clearing the character to null fires nothing.
    if (&written == &Character && Character)
        CharacterAdded.fire(Character);
}

std::vector<Ref<Player>> Players::all() const
{
    return children<Player>();
}

Ref<Player> Players::withUserId(std::int64_t userId) const
{
    for (const auto& player : all()) {
        if (player->UserId == userId)
            return player;
    }
    return nullptr;
}

void Players::add(const Ref<Player>& player)
{
    // The parent is set before the event, so handlers already find the player contained here.
    player->Parent = shared_from_this();
    PlayerAdded.fire(player);
}

void Players::remove(const Ref<Player>& player)
{
    if (!contains(player))
        return;
    const auto leaver = player; // the caller's reference may not survive the handlers
    PlayerRemoving.fire(leaver);
    leaver->destroy();
}

} // namespace quelmar
