/*
 * Builds the client's menu and binds F9 to the developer console, after waiting for the console's
 * toggle function so that the key has something to call.
 */
#include "Modules/Settings/SettingsHub/SettingsHub.h"

#include "Modules/Settings/SettingsHub/Menu.h"

namespace quelmar {

std::unique_ptr<SettingsHub> SettingsHub::build(Client& client)
{
    const auto toggleConsole =
        client.root->waitForChild("ControlFrame")->waitForChild<BindableFunction>("ToggleDevConsole");
    auto hub = std::make_unique<menu::Menu>(client);
    client.actions.bindPress("Open Dev Console", {Key::F9}, [toggleConsole] { toggleConsole->invoke(); });
    return hub;
}

} // namespace quelmar
