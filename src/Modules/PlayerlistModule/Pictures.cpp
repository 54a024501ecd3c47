/*
 * Turns what is known of a player into picture paths, and reads the web's answer on whether a user
 * is verified. The functions keep no state and call no service, so they can run at any time and in
 * any order. The icon functions return an empty text where no picture fits, and callers test for
 * that to try another source. Where several claims meet in the icon slot, the order of the tests
 * decides which one shows.
 */
#include "Modules/PlayerlistModule/Pictures.h"

#include "platform/runtime/Json.h"

#include <cctype>
#include <sstream>

namespace quelmar::playerlist {
namespace {

struct SpecialIcon {
    std::int64_t userId;
    std::int64_t assetId;
};

// The users who have an icon of their own.
constexpr SpecialIcon SPECIAL_ICONS[]{
    {1, 3001}, // the platform's own account
};

const char* getTierIcon(Membership membership)
{
    // Without a default label, a compiler can warn when a tier is added to the enumeration but not
    // here.
    switch (membership) {
    case Membership::Zorvane: return "qmrasset://textures/ui/icon_ZV-16.png";
    case Membership::VeltZorvane: return "qmrasset://textures/ui/icon_ZVV-16.png";
    case Membership::KaimZorvane: return "qmrasset://textures/ui/icon_ZVK-16.png";
    case Membership::None: break;
    }
    return "";
}

bool isTheWordTrue(std::string_view text)
{
    // Reading by words drops the white space around them: " True " passes, while "true false" and
    // an empty text fail.
    std::istringstream words{std::string(text)};
    std::string word;
    std::string another;
    words >> word >> another;
    return another.empty() &&
           std::ranges::equal(word, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

} // namespace

std::string getMembershipIcon(const Distinctions& distinctions)
{
    constexpr const char* PLACE_OWNER = "qmrasset://textures/ui/icon_placeowner.png";
    // The first match wins: a blocked member of staff shows the blocked icon, and a creator's icon
    // hides that of the tier.
    if (distinctions.isBlocked)
        return "qmrasset://textures/ui/PlayerList/BlockedIcon.png";
    if (distinctions.isStaff)
        return "qmrasset://textures/ui/icon_admin-16.png";
    if (distinctions.ownsCreatingGroup)
        return PLACE_OWNER;
    if (!distinctions.specialIcon.empty())
        return distinctions.specialIcon;
    return distinctions.isCreator ? PLACE_OWNER : getTierIcon(distinctions.membership);
}

std::string getSpecialIcon(std::int64_t userId, const std::string& baseUrl)
{
    // The base URL has to end in a slash, since none is added: user 1 gets the base followed by
    // "asset/?id=3001".
    const auto* special = std::ranges::find(SPECIAL_ICONS, userId, &SpecialIcon::userId);
    return special == std::end(SPECIAL_ICONS) ? "" : baseUrl + "asset/?id=" + std::to_string(special->assetId);
}

std::string_view getFriendStatusIcon(FriendStatus status)
{
    switch (status) {
    case FriendStatus::Friend: return "qmrasset://textures/ui/icon_friends_16.png";
    case FriendStatus::RequestSent: return "qmrasset://textures/ui/icon_friendrequestsent_16.png";
    case FriendStatus::RequestReceived: return "qmrasset://textures/ui/icon_friendrequestrecieved-16.png";
    case FriendStatus::Undetermined:
    case FriendStatus::NotFriend: break;
    }
    return "";
}

std::string_view getFollowerStatusIcon(const FollowRelationship& relationship)
{
    if (relationship.IsMutual())
        return "qmrasset://textures/ui/icon_mutualfollowing-16.png";
    if (relationship.IsFollowing)
        return "qmrasset://textures/ui/icon_following-16.png";
    return relationship.IsFollower ? "qmrasset://textures/ui/icon_follower-16.png" : "";
}

bool readsAsVerified(std::string_view answer)
{
    // An answer that is not JSON becomes an empty value, which has no record, so it is read as a
    // plain word. A bare true takes the same way.
    const Value decoded = tryDecodeJson(answer).value_or(Value());
    if (!decoded.record())
        return isTheWordTrue(answer);
    for (const char* key : {"verified", "Verified", "isVerified", "IsVerified"}) {
        // A key that is missing or holds false passes the question on to the next spelling, so
        // {"verified": false, "IsVerified": true} reads as verified.
        if (const Value value = decoded[key]; !value.isNothing() && value.boolean() != false)
            return value.isTrue();
    }
    return false;
}

} // namespace quelmar::playerlist
