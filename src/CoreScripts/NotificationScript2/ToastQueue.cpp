/*
 * Gives toasts at most three places in a column and moves them in and out. A toast passes from
 * OverflowQueue to NotificationQueue, and is also in entering until enterInTurn() reaches it; its
 * timer or a click then ends in removeNotification(), which frees the place. The toasts in
 * entering are the tail of NotificationQueue, in the same order, and the stacking relies on that.
 */
#include "CoreScripts/NotificationScript2/ToastQueue.h"

namespace quelmar::notifications {
namespace {

constexpr std::size_t MAX_NOTIFICATIONS = 3;
constexpr double AREA_WIDTH = 200;
// (64 + 2) * 1.5 = 99, enough for a toast, the gap and a button half as high, which ends at 98.
constexpr double TALL_SLOT = (NOTIFICATION_Y_OFFSET + 2) * 1.5;

} // namespace

ToastQueue::ToastQueue(Client& client)
    : area(Create<Frame>({
          prop::Name = "NotificationFrame",
          prop::Position = {1, -AREA_WIDTH - TOAST_GAP, 0.5, 0},
          prop::Size = {0, AREA_WIDTH, 0.42, 0},
          prop::BackgroundTransparency = 1,
          prop::Parent = client.root,
      })),
      client(client)
{
    Paused.onChange(this, &ToastQueue::admitWaiting);
}

void ToastQueue::sendNotifcation(const Toast& toast)
{
    const auto notification = std::make_shared<Notification>();
    notification->frame = createNotification(client, toast.title, toast.text, toast.image);
    // NaN and infinity become the default, since neither can time a removal; other values pass
    // unchanged.
    notification->duration = std::isfinite(toast.duration) ? toast.duration : DEFAULT_NOTIFICATION_DURATION;
    notification->isWithdrawn = toast.isWithdrawn;
    // A left button without a partner takes the full width.
    addButton(notification, toast, toast.left, toast.right.text.empty() ? ButtonPlace::Across : ButtonPlace::Left);
    addButton(notification, toast, toast.right, ButtonPlace::Right);
    if (toast.startsBesideTallSlot)
        notification->frame->Position = {1, TOAST_GAP, 1, -TALL_SLOT - TOAST_GAP};

    OverflowQueue.push_back(notification);
    client.tasks.spawn([this] { admitWaiting(); });
}

void ToastQueue::addButton(const Ref<Notification>& notification, const Toast& toast, const ToastButton& button,
                           ButtonPlace place)
{
    if (button.text.empty())
        return;
    notification->hasButtons = true;
    const auto object = Set(makeToastButton(button.name, button.text, place), {prop::Parent = notification->frame});
    object->Clicked.connect([this, notification, clicked = object.get(), onClick = button.onClick,
                             mustBeActive = toast.answersOnlyWhileActive] {
        // A click disconnects only its own button, so the other one could still answer during the
        // slide-out. This check prevents that where the answers exclude each other, as with a
        // friend request.
        if (mustBeActive && !notification->isActive)
            return;
        clicked->Clicked.disconnectAll();
        removeNotification(notification);
        if (onClick)
            onClick();
    });
}

void ToastQueue::admitWaiting()
{
    // Tested anew for each toast, because each insertion takes a place.
    while (!Paused && !OverflowQueue.empty() && NotificationQueue.size() < MAX_NOTIFICATIONS) {
        const auto next = std::move(OverflowQueue.front());
        OverflowQueue.pop_front();
        insertNotifcation(next);
    }
}

void ToastQueue::insertNotifcation(const Ref<Notification>& notification)
{
    notification->isActive = true;
    NotificationQueue.push_back(notification);
    entering.push_back(notification);
    notification->frame->Parent = area;
    // Runs from the moment the toast gets its place: the third of three let in together spends
    // about 0.7 seconds of its time waiting to slide in. It is not cancelled by an early removal;
    // isActive makes the late call do nothing.
    client.tasks.delay(notification->duration, [this, notification] { removeNotification(notification); });
    // One enterInTurn() at a time; a toast added while it runs is picked up by its loop.
    if (!std::exchange(isLettingIn, true))
        client.tasks.spawn([this] { enterInTurn(); });
}

void ToastQueue::removeNotification(const Ref<Notification>& notification)
{
    if (!std::exchange(notification->isActive, false))
        return;
    std::erase(NotificationQueue, notification);
    // Its time may end before its turn to slide in. Left in entering, it would upset the count in
    // updateNotifications().
    std::erase(entering, notification);

    // The place is already free, while the frame itself stays until Paused is off.
    client.tasks.spawn([this, frame = notification->frame] {
        while (Paused)
            Paused.waitForChange();
        frame->tweenPosition({1, 0, 1, frame->Position->Y.Offset}, SLIDE, [frame] { frame->destroy(); });
    });

    if (OverflowQueue.empty())
        updateNotifications();
    else
        admitWaiting();
}

// Lets one toast slide in at a time.
void ToastQueue::enterInTurn()
{
    while (!entering.empty()) {
        const auto next = std::move(entering.front());
        entering.pop_front();
        if (next->isWithdrawn && next->isWithdrawn()) {
            dropUnseen(next);
            continue;
        }
        // The toast has just left entering, so this call counts it and slides it in at the bottom.
        updateNotifications();
        client.tasks.wait(TWEEN_TIME);
    }
    isLettingIn = false;
}

// A toast that still waits beside the area gives up its place without sliding in; its timer then finds it gone.
void ToastQueue::dropUnseen(const Ref<Notification>& notification)
{
    notification->isActive = false;
    std::erase(NotificationQueue, notification);
    notification->frame->destroy();
    admitWaiting();
}

// Stacks the toasts whose turn has come, the newest at the bottom.
void ToastQueue::updateNotifications()
{
    double top = 0;
    // Skips the tail that is still in entering. Offsets grow upwards from the bottom: a plain
    // newest toast gets -68, and a tall one above it -68 - 103 = -171.
    for (std::size_t index = NotificationQueue.size() - entering.size(); index-- > 0;) {
        const Notification& notification = *NotificationQueue[index];
        top -= (notification.hasButtons ? TALL_SLOT : NOTIFICATION_Y_OFFSET) + TOAST_GAP;
        notification.frame->tweenPosition({0, 0, 1, top}, SLIDE);
    }
}

} // namespace quelmar::notifications
