/*
 * Holds the social state of all users and gives it out in three ways: as group and block services,
 * through web endpoints, and through each client's view of its friendships. Friendship is stored
 * as one-way wishes, and two opposite wishes make friends. Changes to them are fired as events,
 * which every client's view turns into status changes for its own player. Web handlers and
 * services read the same sets, so a block made through the service shows in the web's list once it
 * is carried out.
 */
#include "local/LocalCommunity.h"

#include "local/LocalWeb.h"

namespace quelmar::host {
namespace {

// The user of an address that ends in "users/ID/verified".
std::int64_t userInPath(const std::string& url)
{
    constexpr std::string_view BEFORE = "users/";
    const std::size_t found = url.find(BEFORE);
    if (found == std::string::npos)
        throw Error("HTTP 404 (Not Found)");
    // Reading stops at the first character that is no digit: "users/42/verified" gives 42. Without
    // digits the user is 0.
    return std::strtoll(url.c_str() + found + BEFORE.size(), nullptr, 10);
}

} // namespace

LocalCommunity::LocalCommunity(LocalGame& game) : game(game)
{
    serveFollows();
    serveProfiles();
}

void LocalCommunity::requestFriendship(const Ref<Player>& from, const Ref<Player>& to)
{
    // The insertion is also the test for a repeated wish, so asking twice fires one event.
    if (from == to || !wishes.emplace(from->UserId, to->UserId).second)
        return;
    // If 1 asks 2, the event is Issue; if 2 then asks 1, the opposite wish is found and the event
    // is Accept.
    const bool wasAsked = wishes.contains({to->UserId, from->UserId});
    FriendshipChanged.fire(from, to, wasAsked ? FriendEvent::Accept : FriendEvent::Issue);
}

void LocalCommunity::revokeFriendship(const Ref<Player>& from, const Ref<Player>& to)
{
    // Both directions are erased, so one call ends a friendship, withdraws a request or declines
    // one. The sum makes sure that both erasures run, where a logical or would stop after the
    // first. If there was nothing to erase, no event fires.
    if (wishes.erase({from->UserId, to->UserId}) + wishes.erase({to->UserId, from->UserId}) > 0)
        FriendshipChanged.fire(from, to, FriendEvent::Revoke);
}

FriendStatus LocalCommunity::friendStatus(std::int64_t userId, std::int64_t otherId) const
{
    // With only the wish (1, 2) stored, user 1 sees RequestSent and user 2 sees RequestReceived;
    // with (2, 1) as well, both see Friend.
    const bool wasAsked = wishes.contains({otherId, userId});
    if (wishes.contains({userId, otherId}))
        return wasAsked ? FriendStatus::Friend : FriendStatus::RequestSent;
    return wasAsked ? FriendStatus::RequestReceived : FriendStatus::NotFriend;
}

Pending<bool> LocalCommunity::isMember(std::int64_t userId, std::int64_t groupId)
{
    // Rank 0 stands for no membership, so a user stored with rank 0 is not a member either.
    return game.answerLater([=, this] { return lookUpRank({userId, groupId}) > 0; });
}

Pending<int> LocalCommunity::rank(std::int64_t userId, std::int64_t groupId)
{
    return game.answerLater([=, this] { return lookUpRank({userId, groupId}); });
}

Pending<> LocalCommunity::block(std::int64_t blockerId, std::int64_t userId)
{
    return setBlocked({blockerId, userId}, true);
}

Pending<> LocalCommunity::unblock(std::int64_t blockerId, std::int64_t userId)
{
    return setBlocked({blockerId, userId}, false);
}

void LocalCommunity::serveFollows()
{
    LocalWeb& web = game.backends.get<LocalWeb>();
    web.serve("user/following-exists", [this](const WebCall& call) {
        // Here the follower is named in the call; in the two endpoints below it is the calling
        // user.
        const bool exists = follows.contains({call.integerField("followerUserId"), call.integerField("userId")});
        return Record{{"success", true}, {"isFollowing", exists}};
    });
    web.serve("user/follow", [this](const WebCall& call) {
        follows.emplace(call.userId, call.integerField("followedUserId"));
        return Record{{"success", true}};
    });
    web.serve("user/unfollow", [this](const WebCall& call) {
        follows.erase({call.userId, call.integerField("followedUserId")});
        return Record{{"success", true}};
    });
    web.serve("user/multi-following-exists", [this](const WebCall& call) {
        const Value query = decodeJson(call.body);
        const auto userId = query["userId"].integer();
        const Value others = query["otherUserIds"];
        // A missing user or a list of the wrong type fails the whole call, while a bad entry
        // within the list does not.
        if (!userId || !others.list())
            throw Error("HTTP 400 (Bad Request)");
        List details;
        for (const Value& other : *others.list()) {
            // An entry that is no integer counts as user 0 and keeps its place, so the details
            // match the request in number and order.
            const std::int64_t otherId = other.integer().value_or(0);
            Record detail; // field by field, since a braced list would be copied for each pair of players
            detail.emplace("UserId1", *userId);
            detail.emplace("UserId2", otherId);
            detail.emplace("User1FollowsUser2", follows.contains({*userId, otherId}));
            detail.emplace("User2FollowsUser1", follows.contains({otherId, *userId}));
            details.emplace_back(std::move(detail));
        }
        return Record{{"FollowingDetails", std::move(details)}};
    });
}

void LocalCommunity::serveProfiles()
{
    LocalWeb& web = game.backends.get<LocalWeb>();
    web.serve("user/get-friendship-count", [this](const WebCall& call) {
        // Without a user in the call, the caller's own friends are counted.
        const std::int64_t userId = call.field("userId").empty() ? call.userId : call.integerField("userId");
        // Only mutual wishes count: (1, 2), (2, 1) and (1, 3) give user 1 one friend.
        const std::int64_t count = std::ranges::count_if(wishes, [&](const UserPair& wish) {
            return wish.first == userId && wishes.contains({wish.second, userId});
        });
        return Record{{"success", true}, {"count", count}};
    });
    web.serve("userblock/getblockedusers", [this](const WebCall& call) {
        List blockedIds;
        for (const auto& [blocker, blocked] : blocks) {
            if (blocker == call.userId)
                blockedIds.emplace_back(blocked);
        }
        return Record{{"success", true}, {"userList", std::move(blockedIds)}};
    });
    web.serve("/verified", [this](const WebCall& call) {
        return Record{{"verified", verified.contains(userInPath(call.url))}};
    });
}

int LocalCommunity::lookUpRank(const UserPair& userAndGroup) const
{
    // Checked when the answer is worked out, so the flag also affects look-ups that are already
    // under way.
    if (groupLookUpsFail)
        throw Error("HTTP 503 (Service Unavailable)");
    const auto found = groupRanks.find(userAndGroup);
    return found == groupRanks.end() ? 0 : found->second;
}

Pending<> LocalCommunity::setBlocked(const UserPair& pair, bool blocked)
{
    // The call is recorded at once, but the set changes only when the answer is given; until then
    // the old state is read.
    game.Called.fire(blocked ? "BlockUser" : "UnblockUser", {pair.first, pair.second});
    return game.answerLater([=, this] {
        if (blocked)
            blocks.insert(pair);
        else
            blocks.erase(pair);
        return Done();
    });
}

// The members are initialised in the order of their declaration, and community is read through
// game, so game must stay declared before it.
LocalFriends::LocalFriends(LocalClient& local)
    : game(local.game), community(game.backends.get<LocalCommunity>()), self(local.client.localPlayer)
{
    // The joiner may have left again before this job runs, which is why announce checks for
    // presence.
    watches += game.world->players->PlayerAdded.connect(
        [this](const Ref<Player>& joiner) { game.later([this, joiner] { announce(joiner); }); });
    // Every client hears of every change. StatusChanged follows only if its own player is one of
    // the two, and names the other; RequestMade passes on all of them.
    watches += community.FriendshipChanged.connect([this](Ref<Player> from, Ref<Player> to, FriendEvent event) {
        if (from == self || to == self)
            announce(from == self ? to : from);
        RequestMade.fire(from, to, event);
    });
}

FriendStatus LocalFriends::status(const Player& other) const
{
    return community.friendStatus(self->UserId, other.UserId);
}

void LocalFriends::requestFriendship(const Ref<Player>& other)
{
    game.Called.fire("RequestFriendship", {self, other});
    game.later([this, other] { community.requestFriendship(self, other); });
}

void LocalFriends::revokeFriendship(const Ref<Player>& other)
{
    game.Called.fire("RevokeFriendship", {self, other});
    game.later([this, other] { community.revokeFriendship(self, other); });
}

void LocalFriends::announce(const Ref<Player>& other)
{
    // Status is told only of players in the game, though the friendship itself may change without
    // them.
    if (game.world->players->contains(other))
        StatusChanged.fire(other, status(*other));
}

} // namespace quelmar::host
