// What a client says through "NewFollower", and how the server checks it.
#pragma once

#include "platform/scene/Players.h"
#include "platform/services/WebApi.h"

namespace quelmar {

struct FollowClaim {
    Ref<Player> sender;
    Ref<Player> target;
    bool follows = false;
};

// Nothing unless the arguments are another player in the game and a boolean, and neither player is a guest.
std::optional<FollowClaim> readFollowClaim(const Players& players, const Ref<Player>& sender, const List& arguments);

// Asks the web API whether one user follows another, and waits. Nothing when it reports no success; raises an error
// when the request fails or the answer is no JSON.
std::optional<bool> askWhetherFollowing(WebApi& web, std::int64_t followerId, std::int64_t followedId);

// Whether the web API knows the state that the sender claims. Waits.
bool isConfirmed(WebApi& web, const FollowClaim& claim);

// The follows that the followed players have been told of, so that a client that repeats a follow does not repeat
// its announcement, the claims of each pair that still wait for the web, and what the web confirmed of each pair.
class FollowNews {
public:
    using Ticket = std::uint64_t;

    explicit FollowNews(const Players& players) : players(players) {}

    // Takes a claim as it comes, before the web is asked about it. A later claim of the same pair, a follow or an
    // unfollow, ends what this one was about.
    Ticket claimed(const FollowClaim& claim);

    // Whether the claim of this ticket is still the latest of its pair, so that what the web confirmed for it still
    // stands. A leave of either player, as may come while the web answers, ends every claim of the pair: what was
    // confirmed for that stay says nothing of one who has come back, whose pair is learnt afresh.
    bool isCurrent(const FollowClaim& claim, Ticket ticket) const;

    // Takes a confirmed, current claim: whether it is a follow that its target is yet to be told of, as they now are.
    // An unfollow ends the follow, so that the next one is news again. Once either player has left, nothing is.
    bool isNews(const FollowClaim& claim);

    // Whether `isNews` can change anything: for a follow, or for an unfollow of a follow that was told of.
    bool matters(const FollowClaim& claim) const;

    // Takes a claim that the web confirmed while it was current, so that what the web answered to an earlier question
    // about the pair does not undo it.
    void confirmed(const FollowClaim& claim, Ticket ticket);

    // The ticket of the last claim so far: every claim that comes later is newer than a question asked now.
    Ticket lastClaim() const { return lastTicket; }

    // Whether the follower follows, as confirmed for a claim made after that ticket; nothing if none was.
    std::optional<bool> confirmedSince(std::int64_t followerId, std::int64_t followedId, Ticket since) const;

    // Of a user who left, and may follow and unfollow elsewhere before coming back.
    void forget(std::int64_t userId);

private:
    using Users = std::pair<std::int64_t, std::int64_t>; // the follower's and the followed user's ids

    struct Pair {
        Ticket latest = 0;    // of the last claim
        bool told = false;    // of a follow that still stands
        Ticket confirmed = 0; // of the last claim that the web confirmed
        bool follows = false; // as that claim said
    };

    static Users usersOf(const FollowClaim& claim) { return {claim.sender->UserId, claim.target->UserId}; }
    bool bothStay(const FollowClaim& claim) const;

    const Players& players;
    Ticket lastTicket = 0;
    std::map<Users, Pair> pairs; // while both users are in the game
};

} // namespace quelmar
