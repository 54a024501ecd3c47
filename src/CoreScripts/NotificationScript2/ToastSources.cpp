#include "CoreScripts/NotificationScript2/ToastSources.h"

#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "common/ToastImages.h"
#include "platform/tree/Bindables.h"
#include "platform/tree/Remotes.h"

namespace quelmar::notifications {
namespace {

constexpr std::string_view POINTS_IMAGE = "asset?id=206410433";
constexpr std::string_view BADGE_IMAGE = "asset?id=206410289";
constexpr Seconds FRIEND_REQUEST_DURATION = 8;
constexpr Seconds QUALITY_DURATION = 2;
constexpr int LOWEST_QUALITY = 1;
constexpr int HIGHEST_QUALITY = 10;

ToastButton readButton(const Value& table, const std::string& name)
{
    const std::string text = table[name].text().value_or("");
    const auto tellTheGame = [callback = table["Callback"].object<BindableFunction>(), text] {
        try {
            if (callback)
                callback->invoke({text});
        } catch (const Error&) {
            // The game's fault is no fault of the interface.
        }
    };
    return {name, text, tellTheGame};
}

// A field of the wrong kind takes its default; without a title and a text there is no toast.
std::optional<Toast> readDeveloperToast(const Value& table)
{
    const auto title = table["Title"].text();
    const auto text = table["Text"].text();
    if (!title || !text)
        return std::nullopt;
    return Toast{
        .title = *title,
        .text = *text,
        .image = table["Icon"].text().value_or(""),
        .duration = table["Duration"].number().value_or(DEFAULT_NOTIFICATION_DURATION),
        .left = readButton(table, "Button1"),
        .right = readButton(table, "Button2"),
    };
}

} // namespace

ToastSources::ToastSources(Client& client, ToastQueue& toasts, bool isTenFoot)
    : client(client), toasts(toasts), lastShownQuality(client.settings->QualityLevel)
{
    offerCallable();
    client.tasks.spawn([this] { listenForFollowers(); });
    // One who left can send no more, and the entry would keep the player's memory.
    client.world->players->PlayerRemoving.connect(
        [this](const Ref<Player>& leaver) { FriendRequestBlacklist.erase(leaver); });
    if (!isTenFoot) {
        NoticeService& notices = client.services.get<NoticeService>();
        client.services.get<FriendService>().RequestMade.connect(this, &ToastSources::onFriendEvent);
        notices.PointsAwarded.connect(this, &ToastSources::onPointsAwarded);
        notices.BadgeAwarded.connect(this, &ToastSources::onBadgeAwarded);
        client.services.get<Renderer>().QualityChangeRequested.connect(this, &ToastSources::onQualityRequest);
    }
    registerHooks();
}

// The caller's callback is never needed, since such a toast has no buttons.
void ToastSources::offerCallable()
{
    // Through an event, so that the toast's tasks are this script's and outlive the caller.
    called.connect([this](const List& arguments) {
        const auto text = [&](std::size_t index) { return argument(arguments, index).text().value_or(""); };
        const Seconds duration = argument(arguments, 3).number().value_or(DEFAULT_NOTIFICATION_DURATION);
        toasts.sendNotifcation({.title = text(0), .text = text(1), .image = text(2), .duration = duration});
    });
    const Function send = [this](const List& arguments) {
        called.fire(arguments);
        return Value();
    };
    Create<BindableFunction>({prop::Name = "SendNotification", prop::OnInvoke = send, prop::Parent = client.root});
}

void ToastSources::registerHooks()
{
    const auto registerSwitch =
        [this, isSettable = client.flags.isOn("SetCoreDisableNotifications")](const std::string& name, bool& isOn) {
            client.hooks.registerSetter(name, [isSettable, &isOn](const Value& value) {
                if (isSettable)
                    isOn = value.boolean().value_or(isOn);
            });
            client.hooks.registerGetter(name, [&isOn] { return Value(isOn); });
        };
    registerSwitch("PointsNotificationsActive", showsPoints);
    registerSwitch("BadgesNotificationsActive", showsBadges);

    const bool gamesMaySend = client.flags.isOn("SetCoreSendNotifications");
    client.hooks.registerSetter("SendNotification", [this, gamesMaySend](const Value& table) {
        if (const auto toast = readDeveloperToast(table); toast && gamesMaySend)
            toasts.sendNotifcation(*toast);
    });
}

void ToastSources::listenForFollowers()
{
    const auto remote = client.world->coreStorage->waitForChild<RemoteEvent>("NewFollower");
    remote->clientEvent(client.localPlayer).connect([this](const List& arguments) {
        if (const auto follower = argument(arguments, 0).object<Player>(); follower && !isBlocked(follower->UserId))
            toasts.sendNotifcation({.title = "New Follower",
                                    .text = follower->Name.get() + " is now following you!",
                                    .image = avatarOf(*follower),
                                    .isWithdrawn = blockedMeanwhile(follower)});
    });
}

void ToastSources::onFriendEvent(const Ref<Player>& from, const Ref<Player>& to, FriendEvent event)
{
    if (from != client.localPlayer && to != client.localPlayer)
        return;
    const Ref<Player>& other = from == client.localPlayer ? to : from;
    if (isBlocked(other->UserId))
        return;
    if (event == FriendEvent::Accept)
        toasts.sendNotifcation({.title = "New Friend",
                                .text = "You are now friends with " + other->Name.get() + "!",
                                .image = avatarOf(*other),
                                .isWithdrawn = blockedMeanwhile(other)});
    else if (event == FriendEvent::Issue && to == client.localPlayer && !FriendRequestBlacklist.contains(from))
        sendFriendRequestToast(from);
}

void ToastSources::sendFriendRequestToast(const Ref<Player>& sender)
{
    FriendService& friends = client.services.get<FriendService>();
    // The toast may outlive the sender's stay, and one who has left is not to be kept in the list for good.
    const auto decline = [this, &friends, sender] {
        friends.revokeFriendship(sender);
        if (client.world->players->contains(sender))
            FriendRequestBlacklist.insert(sender);
    };
    toasts.sendNotifcation({
        .title = sender->Name,
        .text = "Sent you a friend request!",
        .image = avatarOf(*sender),
        .duration = FRIEND_REQUEST_DURATION,
        .left = {"AcceptButton", "Accept", [&friends, sender] { friends.requestFriendship(sender); }},
        .right = {"DeclineButton", "Decline", decline},
        .answersOnlyWhileActive = true,
        .startsBesideTallSlot = true,
        .isWithdrawn = blockedMeanwhile(sender),
    });
}

void ToastSources::onPointsAwarded(const PointsAward& award)
{
    if (award.userId != client.localPlayer->UserId || !showsPoints || award.points == 0)
        return;
    const std::string number = std::to_string(award.points);
    const std::string image = siteImage(POINTS_IMAGE);
    if (award.points < 0)
        toasts.sendNotifcation({"Points Lost", "You lost " + number.substr(1) + " points!", image});
    else if (award.points == 1)
        toasts.sendNotifcation({"Point Awarded", "You received 1 point!", image});
    else
        toasts.sendNotifcation({"Points Awarded", "You received " + number + " points!", image});
}

void ToastSources::onBadgeAwarded(const BadgeAward& award)
{
    if (award.userId == client.localPlayer->UserId && showsBadges)
        toasts.sendNotifcation({"Badge Awarded", award.message, siteImage(BADGE_IMAGE)});
}

void ToastSources::onQualityRequest(const QualityRequest& request)
{
    if (request.savedLevel == UserSettings::AUTOMATIC_QUALITY)
        return;
    const int level = std::clamp(request.savedLevel + (request.raise ? 1 : -1), LOWEST_QUALITY, HIGHEST_QUALITY);
    const int before = std::exchange(lastShownQuality, level);
    if (level == before)
        return;
    const std::string text = (level > before ? "Increased to (" : "Decreased to (") + std::to_string(level) + ")";
    toasts.sendNotifcation({.title = "Graphics Quality", .text = text, .duration = QUALITY_DURATION});
}

// The client's one block list, once the chat, the player list or the speech bubbles have loaded it. The toasts load
// nothing of their own: that would bring the settings menu and the chat into a game that has neither.
bool ToastSources::isBlocked(std::int64_t userId) const
{
    auto* const blocks = client.findModule<PlayerDropDown>();
    return blocks && blocks->CreateBlockingUtility().IsPlayerBlockedByUserId(userId);
}

// A toast about a player waits for its place; one blocked in that time is not shown after all. Blocks are of the
// user, so this holds once the player has left, and when the user has come back under another name.
std::function<bool()> ToastSources::blockedMeanwhile(const Ref<Player>& player) const
{
    return [this, userId = player->UserId.get()] { return isBlocked(userId); };
}

std::string ToastSources::avatarOf(const Player& player) const
{
    return toastAvatar(client.services.get<WebApi>(), player.UserId);
}

std::string ToastSources::siteImage(std::string_view path) const
{
    return client.services.get<WebApi>().baseUrl().append(path);
}

} // namespace quelmar::notifications
