// Finds out which pictures each player's row shows, in the background, and keeps them up to date.
#pragma once

#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "Modules/PlayerlistModule/NameIcons.h"
#include "Modules/PlayerlistModule/Pictures.h"
#include "Modules/PlayerlistModule/RowSelection.h"

namespace quelmar::playerlist {

class RowIcons {
public:
    RowIcons(Client& client, const Look& look, PlayerDropDown& dropDown, const RowSelection& selection);

    void add(const PlayerEntry& entry);
    void remove(const Ref<Player>& player);

    // For the players who were here before the list: their friend status has been announced already.
    void showFriendships();

private:
    // A look-up holds on to its row; one that has been removed meanwhile is written to without harm.
    struct Decorated {
        Ref<Player> player;
        NameIcons icons;
        Distinctions distinctions;
        int socialChanges = 0; // tells a look-up of the follow status that it was overtaken
    };

    std::vector<Ref<Decorated>> rowsOf(std::int64_t userId) const;

    void refreshSlot(Decorated& row);
    void lookUpOwnerAndStaff(Decorated& row);
    void setAvatarIconAsync(Decorated& row);
    bool isPlayerVerified(std::int64_t userId);

    void onFriendshipChanged(const Ref<Player>& player, FriendStatus status);
    void onFollowerStatusChanged();
    void showFollowerStatus(Decorated& row);
    void followServerRelationships();
    void setFollowRelationshipsView(const Value& table);
    static void showSocialIcon(Decorated& row, std::string_view picture);

    Client& client;
    const Look& look;
    const RowSelection& selection;
    BlockingUtility& blocking;
    FriendService& friends;
    const bool usesClientFollowers;
    const bool usesServerFollowers;
    std::multimap<std::int64_t, Ref<Decorated>> rows; // by user id
    std::map<std::int64_t, bool> verifiedCache;       // of the users in the game
};

} // namespace quelmar::playerlist
