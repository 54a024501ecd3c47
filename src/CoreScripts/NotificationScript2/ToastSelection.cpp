/*
 * Lets a gamepad reach the toasts' buttons and holds the queue still meanwhile. The radial menu's
 * event selects a button and turns Paused on. The selection's own change handler turns it off once
 * the selection is outside the area, whichever way it left.
 */
#include "CoreScripts/NotificationScript2/ToastSelection.h"

#include "Modules/Settings/Utility/Utility.h"
#include "platform/tree/Bindables.h"

namespace quelmar::notifications {
namespace {

constexpr const char* LEAVE_ACTION = "LeaveNotificationSelection";

// The first button of the newest toast that has one.
Ref<GuiObject> newestButton(const Frame& area)
{
    Ref<GuiObject> newest;
    for (const auto& toast : area.children()) {
        if (const auto button = toast->findChildOfClass<TextButton>())
            newest = button;
    }
    return newest;
}

void enterToasts(Client& client, ToastQueue& toasts)
{
    if (const auto button = newestButton(*toasts.area))
        client.selection.select(button);
    if (!client.selection.selected()) {
        toasts.Paused = false;
        client.require<Utility>().ShowAlert(
            "You have no notifications", "Ok", nullptr, [] {}, true);
        return;
    }

    toasts.Paused = true;
    // Works for one press, then unbinds itself. Paused is not touched here, since clearing the
    // selection leaves that to the change handler.
    client.actions.bindPress(LEAVE_ACTION, {Key::PadB}, [&client, &toasts] {
        // A selection that has already moved elsewhere is kept.
        if (client.selection.isInside(*toasts.area))
            client.selection.clear();
        client.actions.unbind(LEAVE_ACTION);
    });
}

} // namespace

void serveGamepadSelection(Client& client, ToastQueue& toasts)
{
    const auto radialMenu = client.root->waitForChild("CoreScripts/GamepadMenu");
    // The handlers outlive this function and refer to the client and queue themselves, so both
    // must last as long as the connections.
    radialMenu->waitForChild<BindableEvent>("GamepadNotifications")->Fired.connect([&](const List& arguments) {
        if (argument(arguments, 0).isTrue())
            enterToasts(client, toasts);
    });
    client.selection.Changed.connect([&] {
        if (!client.selection.isInside(*toasts.area))
            toasts.Paused = false;
    });
}

} // namespace quelmar::notifications
