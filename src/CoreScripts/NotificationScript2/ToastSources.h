// Where toasts come from: the platform's events, other core components and game scripts.
#pragma once

#include "CoreScripts/NotificationScript2/ToastQueue.h"
#include "platform/services/FriendService.h"
#include "platform/services/NoticeService.h"
#include "platform/services/Renderer.h"

namespace quelmar::notifications {

class ToastSources {
public:
    // A television shows no toasts about friends, points, badges or graphics. None is about a blocked player.
    ToastSources(Client& client, ToastQueue& toasts, bool isTenFoot);

    std::size_t declinedSenderCount() const { return FriendRequestBlacklist.size(); }

private:
    void offerCallable();
    void registerHooks();
    void listenForFollowers();

    void onFriendEvent(const Ref<Player>& from, const Ref<Player>& to, FriendEvent event);
    void sendFriendRequestToast(const Ref<Player>& sender);
    void onPointsAwarded(const PointsAward& award);
    void onBadgeAwarded(const BadgeAward& award);
    void onQualityRequest(const QualityRequest& request);

    bool isBlocked(std::int64_t userId) const;
    std::function<bool()> blockedMeanwhile(const Ref<Player>& player) const;
    std::string avatarOf(const Player& player) const;
    std::string siteImage(std::string_view path) const;

    Client& client;
    ToastQueue& toasts;
    Event<List> called; // by the callable "SendNotification"
    bool showsPoints = true;
    bool showsBadges = true;
    int lastShownQuality;
    std::set<std::weak_ptr<Player>, std::owner_less<>> FriendRequestBlacklist; // of the players in the game
};

} // namespace quelmar::notifications
