// What the local player can do about another player: befriend, follow, report and rank them.
#pragma once

#include "platform/Platform.h"

namespace quelmar::social {

// Asks the web API, and waits. A failure is printed and counts as no.
bool isFollowing(Client& client, std::int64_t userId, std::int64_t followerUserId);

// Players are taken by value, since most of these wait.
class SocialActions {
public:
    SocialActions(Client& client, Event<>& followerStatusChanged);

    bool offersFollowing() const { return followersAreOn; }
    bool offersRanksFor(const Player& target) const;

    // Sends, withdraws or accepts a request, or ends the friendship: whichever the present status calls for.
    void advanceFriendship(Ref<Player> target);
    void setFollowing(Ref<Player> target, bool follows);
    void report(Ref<Player> target);
    void changeRank(Ref<Player> target, int rank);

private:
    bool bothHaveRoomForFriends(const Player& target);
    std::optional<double> getFriendCountAsync(const std::string& query);
    void notify(const std::string& title, const std::string& text, const std::string& image = "");

    Client& client;
    Event<>& followerStatusChanged;
    const bool followersAreOn;
    bool isPersonalServer;
};

} // namespace quelmar::social
