/*
 * Carries out each action through the friend and rank services, the web API or the settings hub. A
 * follow or unfollow counts only once the web API has confirmed it; then the server and the event
 * given to the constructor are told. A friend request first compares both players' friend counts
 * over the web, in a task of its own, while a change of rank proceeds step by step in the caller's
 * task. A failed web request leaves its action undone.
 */
#include "Modules/PlayerDropDown/SocialActions.h"

#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "common/Failures.h"
#include "common/FollowClaim.h"
#include "common/ToastImages.h"
#include "platform/services/FriendService.h"
#include "platform/services/RankService.h"
#include "platform/tree/Bindables.h"
#include "platform/tree/Remotes.h"

namespace quelmar::social {
namespace {

constexpr int MAX_FRIEND_COUNT = 200;
constexpr int MAX_RANK_STEPS = 4; // from one end of the scale to the other
constexpr Seconds TOAST_DURATION = 5;
constexpr std::string_view PERSONAL_SERVER_MARKER = "PSVariable";

} // namespace

bool isFollowing(Client& client, std::int64_t userId, std::int64_t followerUserId)
{
    WebApi& web = client.services.get<WebApi>();
    // The follower goes first here, the other way round from this function's own parameters. An
    // answer that holds no value counts as no, just as a failed request does.
    const auto ask = [&] { return askWhetherFollowing(web, followerUserId, userId).value_or(false); };
    return attempt(client.log, "isFollowing()", ask).value_or(false);
}

SocialActions::SocialActions(Client& client, Event<>& followerStatusChanged)
    : client(client),
      followerStatusChanged(followerStatusChanged),
      followersAreOn(client.flags.isOn("EnableClientFollowers") || client.flags.isOn("UserServerFollowers")),
      isPersonalServer(client.world->workspace->findChild(PERSONAL_SERVER_MARKER) != nullptr)
{
    // The marker may be added after this object is built, so ranks can come on offer later.
    client.world->workspace->ChildAdded.connect([this](const Ref<Object>& child) {
        if (child->Name == PERSONAL_SERVER_MARKER && as<BoolValue>(child))
            isPersonalServer = true;
    });
}

bool SocialActions::offersRanksFor(const Player& target) const
{
    return isPersonalServer && mayChangeRank(*client.localPlayer, target);
}

void SocialActions::advanceFriendship(Ref<Player> target)
{
    FriendService& friends = client.services.get<FriendService>();
    // Revoking serves both to end a friendship and to withdraw a request, and an undetermined
    // status is treated like no friendship.
    switch (friends.status(*target)) {
    case FriendStatus::Friend:
    case FriendStatus::RequestSent: friends.revokeFriendship(target); break;
    case FriendStatus::RequestReceived: friends.requestFriendship(target); break;
    case FriendStatus::Undetermined:
    case FriendStatus::NotFriend:
        client.tasks.spawn([this, &friends, target] {
            // The count check waits for the web, and the target may leave meanwhile, so presence
            // is tested after it.
            if (bothHaveRoomForFriends(*target) && client.world->players->contains(target))
                friends.requestFriendship(target);
        });
        break;
    }
}

void SocialActions::setFollowing(Ref<Player> target, bool follows)
{
    WebApi& web = client.services.get<WebApi>();
    const auto answer = attempt(client.log, follows ? "followPlayer()" : "unfollowPlayer()", [&] {
        const std::string form = "followedUserId=" + std::to_string(target->UserId);
        const WebOptions options{.contentType = "application/x-www-form-urlencoded"};
        return decodeJson(web.post(follows ? "user/follow" : "user/unfollow", form, options).await());
    });
    // No answer and a refusal end alike: no toast, no message to the server and no event.
    if (!answer || !(*answer)["success"].isTrue())
        return;

    if (follows)
        notify("You are", "now following " + target->Name.get(), toastAvatar(web, target->UserId));
    if (const auto remote = client.world->coreStorage->findChild<RemoteEvent>("NewFollower"))
        remote->fireServer(client, {target, follows});
    followerStatusChanged.fire();
}

// In a task of its own: a menu that is still being built opens when it is ready.
void SocialActions::report(Ref<Player> target)
{
    client.tasks.start([this, target = std::move(target)] { client.require<SettingsHub>().ReportPlayer(target); });
}

void SocialActions::changeRank(Ref<Player> target, int rank)
{
    RankService& ranks = client.services.get<RankService>();
    // The rank is read again before each step. With ranks one apart, going from 1 to 3 promotes
    // twice and stops on the match. The cap bounds the loop should the rank never match exactly.
    for (int step = 0; step < MAX_RANK_STEPS && target->PersonalServerRank != rank; ++step) {
        const int before = target->PersonalServerRank;
        (before < rank ? ranks.promote(target) : ranks.demote(target)).tryAwait();
        // A step that changed nothing ends the attempt instead of being repeated.
        if (target->PersonalServerRank == before)
            return;
    }
}

bool SocialActions::bothHaveRoomForFriends(const Player& target)
{
    const auto theirCount = getFriendCountAsync("?userId=" + std::to_string(target.UserId));
    const auto ownCount = getFriendCountAsync("");
    // An unknown count on either side means no request, and no toast either.
    if (!theirCount || !ownCount)
        return false;
    // The limit itself is already full: 199 passes, 200 does not. When both players are full, the
    // toast speaks of the local one.
    if (*ownCount < MAX_FRIEND_COUNT && *theirCount < MAX_FRIEND_COUNT)
        return true;
    const std::string who = *ownCount >= MAX_FRIEND_COUNT ? "You are" : target.Name.get() + " is";
    notify("Cannot send friend request", who + " at the max friends limit.");
    return false;
}

std::optional<double> SocialActions::getFriendCountAsync(const std::string& query)
{
    const auto answer = attempt(client.log, "getFriendCountAsync()", [&] {
        return decodeJson(client.services.get<WebApi>().get("user/get-friendship-count" + query).await());
    });
    // Null for a failed request, a refusal or a count that is no number, so that none of these
    // passes for zero friends.
    return answer && (*answer)["success"].isTrue() ? (*answer)["count"].number() : std::nullopt;
}

void SocialActions::notify(const std::string& title, const std::string& text, const std::string& image)
{
    // Without this function under the root the toast is dropped. The values go by position, the
    // last being a callback that does nothing.
    if (const auto send = client.root->findChild<BindableFunction>("SendNotification"))
        send->invoke({title, text, image, TOAST_DURATION, Function([](const List&) { return Value(); })});
}

} // namespace quelmar::social
