/*
 * Reads a client's claim, checks it with the web API, and keeps for each follower and followed
 * pair the latest claim, what was told and what was confirmed. The web request waits, so a ticket
 * taken with `claimed` before it is what `isCurrent` and `confirmed` compare afterwards. Each
 * write to `pairs` requires both players to be present, so a late answer cannot bring back what
 * `forget` removed.
 */
#include "common/FollowClaim.h"

#include "platform/runtime/Json.h"

namespace quelmar {

std::optional<FollowClaim> readFollowClaim(const Players& players, const Ref<Player>& sender, const List& arguments)
{
    const auto target = argument(arguments, 0).object<Player>();
    const auto follows = argument(arguments, 1).boolean();
    // `follows` is tested for being a boolean at all, not for being true: an explicit false passes
    // as an unfollow. The target comes from the client, so its presence is checked before its id
    // is read.
    if (!follows || !players.contains(target) || target == sender || sender->UserId <= 0 || target->UserId <= 0)
        return std::nullopt;
    return FollowClaim{sender, target, *follows};
}

std::optional<bool> askWhetherFollowing(WebApi& web, std::int64_t followerId, std::int64_t followedId)
{
    const std::string path =
        "user/following-exists?userId=" + std::to_string(followedId) + "&followerUserId=" + std::to_string(followerId);
    const Value answer = decodeJson(web.get(path).await());
    // A successful answer whose `isFollowing` is no boolean also gives nothing.
    return answer["success"].isTrue() ? answer["isFollowing"].boolean() : std::nullopt;
}

bool isConfirmed(WebApi& web, const FollowClaim& claim)
{
    try {
        // An empty optional equals neither true nor false, so an answer without success does not
        // confirm an unfollow either.
        return askWhetherFollowing(web, claim.sender->UserId, claim.target->UserId) == claim.follows;
    } catch (const Error&) {
        return false;
    }
}

FollowNews::Ticket FollowNews::claimed(const FollowClaim& claim)
{
    // Counting up first makes the first ticket 1, which leaves 0 in a `Pair` to mean none. The
    // number is used up even when a player has left; such a ticket is stored nowhere and is never
    // current.
    const Ticket ticket = ++lastTicket;
    if (bothStay(claim))
        pairs[usersOf(claim)].latest = ticket;
    return ticket;
}

bool FollowNews::isCurrent(const FollowClaim& claim, Ticket ticket) const
{
    const auto pair = pairs.find(usersOf(claim));
    return bothStay(claim) && pair != pairs.end() && pair->second.latest == ticket;
}

bool FollowNews::isNews(const FollowClaim& claim)
{
    // Whoever left meanwhile has been forgotten, and is not to be remembered again.
    if (!bothStay(claim))
        return false;
    // Stores the new state and returns the old one in a single step. Follow, follow, unfollow,
    // follow gives true, false, false, true.
    const bool wasTold = std::exchange(pairs[usersOf(claim)].told, claim.follows);
    return claim.follows && !wasTold;
}

bool FollowNews::matters(const FollowClaim& claim) const
{
    const auto pair = pairs.find(usersOf(claim));
    // An unfollow of a pair that was not told of would only write false over false.
    return claim.follows || (pair != pairs.end() && pair->second.told);
}

void FollowNews::confirmed(const FollowClaim& claim, Ticket ticket)
{
    if (!isCurrent(claim, ticket))
        return;
    // `isCurrent` has just found this entry, so the lookup does not create one.
    Pair& pair = pairs[usersOf(claim)];
    pair.confirmed = ticket;
    pair.follows = claim.follows;
}

std::optional<bool> FollowNews::confirmedSince(std::int64_t followerId, std::int64_t followedId, Ticket since) const
{
    const auto pair = pairs.find({followerId, followedId});
    // The comparison is strict: with `since` at 7, a confirmation of claim 7 is too old and one of
    // claim 8 counts. A pair without a confirmation holds 0 and never passes.
    if (pair == pairs.end() || pair->second.confirmed <= since)
        return std::nullopt;
    return pair->second.follows;
}

void FollowNews::forget(std::int64_t userId)
{
    // The user may stand on either side of a key, so the whole map is searched.
    std::erase_if(pairs, [userId](const auto& entry) {
        const auto& [followerId, followedId] = entry.first;
        return followerId == userId || followedId == userId;
    });
}

bool FollowNews::bothStay(const FollowClaim& claim) const
{
    return players.contains(claim.sender) && players.contains(claim.target);
}

} // namespace quelmar
