#include "local/PlaceManagers.h"

#include "local/LocalWeb.h"

#include <charconv>

namespace quelmar::host {
namespace {

// The number that follows the marker in the address.
std::int64_t idAfter(std::string_view marker, std::string_view url)
{
    const std::size_t found = url.find(marker);
    std::int64_t id = 0;
    if (found == url.npos ||
        std::from_chars(url.data() + found + marker.size(), url.data() + url.size(), id).ec != std::errc())
        throw Error("HTTP 400 (Bad Request)");
    return id;
}

} // namespace

PlaceManagers::PlaceManagers(LocalGame& game) : world(*game.world)
{
    game.backends.get<LocalWeb>().serve("/canmanage/", [this](const WebCall& call) {
        const bool isThisPlace = idAfter("/canmanage/", call.url) == world.PlaceId.get();
        return Record{{"Success", true}, {"CanManage", isThisPlace && canManage(idAfter("/users/", call.url))}};
    });
}

bool PlaceManagers::includes(const Ref<Player>& player) const
{
    return world.players->contains(player) && canManage(player->UserId);
}

bool PlaceManagers::canManage(std::int64_t userId) const
{
    return userId > 0 && (userId == world.CreatorId.get() || helpers.contains(userId));
}

} // namespace quelmar::host
