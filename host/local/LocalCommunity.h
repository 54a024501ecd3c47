// What the stand-in platform knows of its users: friends, followers, blocks, groups and verification.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/BlockService.h"
#include "platform/services/FriendService.h"
#include "platform/services/GroupService.h"

namespace quelmar::host {

// Also serves the social endpoints of the local web.
class LocalCommunity : public GroupService, public BlockService {
public:
    using UserPair = std::pair<std::int64_t, std::int64_t>;

    explicit LocalCommunity(LocalGame& game);

    // What any player does, with or without a client. The change is announced at once.
    void requestFriendship(const Ref<Player>& from, const Ref<Player>& to);
    void revokeFriendship(const Ref<Player>& from, const Ref<Player>& to);
    FriendStatus friendStatus(std::int64_t userId, std::int64_t otherId) const;

    Pending<bool> isMember(std::int64_t userId, std::int64_t groupId) override;
    Pending<int> rank(std::int64_t userId, std::int64_t groupId) override;
    bool isPlaceCreatedByGroup() const override { return placeIsCreatedByGroup; }

    Pending<> block(std::int64_t blockerId, std::int64_t userId) override;
    Pending<> unblock(std::int64_t blockerId, std::int64_t userId) override;

    std::set<UserPair> follows;         // the follower, the followed
    std::set<UserPair> blocks;          // the blocker, the blocked
    std::map<UserPair, int> groupRanks; // by user and group
    std::set<std::int64_t> verified;
    bool placeIsCreatedByGroup = false;
    bool groupLookUpsFail = false;

    Event<Ref<Player>, Ref<Player>, FriendEvent> FriendshipChanged;

private:
    void serveFollows();
    void serveProfiles();
    int lookUpRank(const UserPair& userAndGroup) const;
    Pending<> setBlocked(const UserPair& pair, bool blocked);

    LocalGame& game;
    std::set<UserPair> wishes; // who wants whom as a friend; friends want each other
};

// One player's view of the friendships.
class LocalFriends : public FriendService {
public:
    explicit LocalFriends(LocalClient& local);

    FriendStatus status(const Player& other) const override;
    void requestFriendship(const Ref<Player>& other) override;
    void revokeFriendship(const Ref<Player>& other) override;

private:
    void announce(const Ref<Player>& other);

    LocalGame& game;
    LocalCommunity& community;
    Ref<Player> self;
    Connections watches;
};

} // namespace quelmar::host
