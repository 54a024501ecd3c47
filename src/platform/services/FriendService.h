// The local player's friendships with the other players in the game.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

// As the local player sees it: `RequestSent` is their own request.
enum class FriendStatus { Undetermined, NotFriend, Friend, RequestSent, RequestReceived };

enum class FriendEvent { Issue, Accept, Revoke };

class FriendService {
public:
    virtual ~FriendService() = default;

    // Known at once and never fails. The local player is not their own friend.
    virtual FriendStatus status(const Player& other) const = 0;

    // Sends a friend request, or accepts the other's.
    virtual void requestFriendship(const Ref<Player>& other) = 0;

    // Ends a friendship, withdraws the own request, or declines the other's.
    virtual void revokeFriendship(const Ref<Player>& other) = 0;

    // Fires for each player after their join, and on every change.
    Event<Ref<Player>, FriendStatus> StatusChanged;

    // What any player in the game did about any other: from, to, what.
    Event<Ref<Player>, Ref<Player>, FriendEvent> RequestMade;
};

} // namespace quelmar
