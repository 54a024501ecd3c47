// The toasts on screen and those that wait for a place.
#pragma once

#include "CoreScripts/NotificationScript2/ToastFrames.h"

#include <deque>

namespace quelmar::notifications {

inline constexpr Seconds DEFAULT_NOTIFICATION_DURATION = 5;

struct ToastButton {
    std::string name;
    std::string text; // empty for no button
    Job onClick;      // runs after the toast's removal, and for the first click only
};

struct Toast {
    std::string title;
    std::string text;
    std::string image;
    Seconds duration = DEFAULT_NOTIFICATION_DURATION; // from the moment it takes a place
    ToastButton left;
    ToastButton right;

    // Off: the buttons still answer while the toast slides out.
    bool answersOnlyWhileActive = false;

    // On: it waits beside the area level with the tall slot that it will take, not with a plain one.
    bool startsBesideTallSlot = false;

    // Asked again when its turn to slide in comes; true drops it unseen, as when its sender was blocked meanwhile.
    std::function<bool()> isWithdrawn;
};

class ToastQueue {
public:
    explicit ToastQueue(Client& client);

    void sendNotifcation(const Toast& toast);

    // While it is on, nothing comes in and nothing slides out; the toasts' time runs on.
    Property<bool> Paused;

    const Ref<Frame> area;

private:
    struct Notification {
        Ref<Frame> frame;
        Seconds duration = 0;
        bool hasButtons = false;
        bool isActive = false; // has a place
        std::function<bool()> isWithdrawn;
    };

    void addButton(const Ref<Notification>& notification, const Toast& toast, const ToastButton& button,
                   ButtonPlace place);
    void insertNotifcation(const Ref<Notification>& notification);
    void removeNotification(const Ref<Notification>& notification);
    void admitWaiting();
    void dropUnseen(const Ref<Notification>& notification);
    void enterInTurn();
    void updateNotifications();

    Client& client;
    std::vector<Ref<Notification>> NotificationQueue; // oldest first
    std::deque<Ref<Notification>> OverflowQueue;
    std::deque<Ref<Notification>> entering; // have a place, and wait beside the area for their turn to slide in
    bool isLettingIn = false;
};

} // namespace quelmar::notifications
