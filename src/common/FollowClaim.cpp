#include "common/FollowClaim.h"

#include "platform/runtime/Json.h"

namespace quelmar {

std::optional<FollowClaim> readFollowClaim(const Players& players, const Ref<Player>& sender, const List& arguments)
{
    const auto target = argument(arguments, 0).object<Player>();
    const auto follows = argument(arguments, 1).boolean();
    if (!follows || !players.contains(target) || target == sender || sender->UserId <= 0 || target->UserId <= 0)
        return std::nullopt;
    return FollowClaim{sender, target, *follows};
}

std::optional<bool> askWhetherFollowing(WebApi& web, std::int64_t followerId, std::int64_t followedId)
{
    const std::string path =
        "user/following-exists?userId=" + std::to_string(followedId) + "&followerUserId=" + std::to_string(followerId);
    const Value answer = decodeJson(web.get(path).await());
    return answer["success"].isTrue() ? answer["isFollowing"].boolean() : std::nullopt;
}

bool isConfirmed(WebApi& web, const FollowClaim& claim)
{
    try {
        return askWhetherFollowing(web, claim.sender->UserId, claim.target->UserId) == claim.follows;
    } catch (const Error&) {
        return false;
    }
}

bool FollowNews::isNews(const FollowClaim& claim)
{
    // Whoever left meanwhile has been forgotten, and is not to be remembered again.
    if (!players.contains(claim.sender) || !players.contains(claim.target))
        return claim.follows;
    if (claim.follows)
        return told.insert(usersOf(claim)).second;
    told.erase(usersOf(claim));
    return false;
}

void FollowNews::forget(std::int64_t userId)
{
    std::erase_if(told, [userId](const auto& users) { return users.first == userId || users.second == userId; });
}

} // namespace quelmar
