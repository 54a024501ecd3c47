/*
 * Connects the parts of the notification interface at start-up. The toast queue is made first,
 * because the sources and the gamepad selection take a reference to it, while the engine's notices
 * bypass it and go straight to a banner.
 */
#include "CoreScripts/NotificationScript2/NotificationScript2.h"

#include "CoreScripts/NotificationScript2/ConfirmationPopup.h"
#include "CoreScripts/NotificationScript2/ToastSelection.h"
#include "CoreScripts/NotificationScript2/ToastSources.h"
#include "Modules/TenFootInterface/TenFootInterface.h"
#include "platform/services/ConsolePlatform.h"

namespace quelmar {

void runNotificationScript2(Client& client, Script& script)
{
    using namespace notifications;
    const bool tenFoot = isTenFoot(client);

    auto& toasts = script.keep<ToastQueue>(client);
    script.keep<ConfirmationPopup>(client);
    script.keep<ToastSources>(client, toasts, tenFoot);
    client.services.get<NoticeService>().CoreNotice.connect(
        [&client](const std::string& title, const std::string& text) { showBanner(client, title, text); });

    // A task of its own, because it waits for the radial menu and would hold up the controller
    // set-up below.
    if (!tenFoot)
        client.tasks.spawn([&client, &toasts] { serveGamepadSelection(client, toasts); });

    if (client.device.platform == Platform::XboxOne && client.services.find<ConsolePlatform>()) {
        auto& controllers = client.services.get<ControllerStateManager>();
        controllers.Initialize();
        controllers.CheckUserConnected();
    }
}

} // namespace quelmar
