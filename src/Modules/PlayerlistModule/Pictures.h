// Which picture stands for what, and how the web's answers about a player read.
#pragma once

#include "common/FollowRelationship.h"
#include "platform/services/FriendService.h"

namespace quelmar::playerlist {

// What is known of a player that bears on the icon slot, from the strongest claim to the weakest.
struct Distinctions {
    bool isBlocked = false;
    bool isStaff = false;
    bool ownsCreatingGroup = false;
    std::string specialIcon;
    bool isCreator = false;
    Membership membership = Membership::None;
};

// Each is empty where no picture applies.
std::string getMembershipIcon(const Distinctions& distinctions);
std::string getSpecialIcon(std::int64_t userId, const std::string& baseUrl);
std::string_view getFriendStatusIcon(FriendStatus status);
std::string_view getFollowerStatusIcon(const FollowRelationship& relationship);

bool readsAsVerified(std::string_view answer);

} // namespace quelmar::playerlist
