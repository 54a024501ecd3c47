#include "CoreScripts/GamepadMenu/GamepadMenu.h"

#include "CoreScripts/GamepadMenu/RadialMenu.h"
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"
#include "Modules/Settings/Pages/LeaveGame.h"
#include "Modules/Settings/Pages/Record.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"

namespace quelmar::radial {
namespace {

// The views that take over the menu-open flag clear it themselves.
RadialMenu::MenuFlag menuFlagAfter(Slot slot)
{
    return slot == Slot::Notifications || slot == Slot::Chat ? RadialMenu::MenuFlag::Clear : RadialMenu::MenuFlag::Keep;
}

void openView(Client& client, Slot slot, const BindableEvent& notifications)
{
    switch (slot) {
    case Slot::Settings: return client.require<SettingsHub>().SetVisibility(true);
    case Slot::Notifications: return notifications.fire({true});
    case Slot::LeaveGame:
        return client.require<SettingsHub>().SetVisibility(true, false, &client.require<LeaveGamePage>());
    case Slot::Backpack: return client.require<BackpackScript>().OpenClose();
    case Slot::Chat: return client.require<Chat>().ToggleVisibility();
    case Slot::PlayerList:
        if (auto& list = client.require<PlayerlistModule>(); !list.IsOpen())
            list.ToggleVisibility();
    }
}

void run(Client& client, Script& script)
{
    constexpr const char* TOGGLE_ACTION = "QMRToggleMenuAction";
    client.require<RecordPage>();

    // There is no menu until the first gamepad is there, but Start is taken from the beginning.
    client.actions.swallow(TOGGLE_ACTION, {Key::PadStart});
    while (!client.input.isConnected(InputType::Gamepad1))
        client.input.GamepadConnected.wait();

    auto& menu = script.keep<RadialMenu>(client);
    const auto notifications =
        Create<BindableEvent>({prop::Name = "GamepadNotifications", prop::Parent = refOf(script)});
    menu.Chosen.connect([&client, &menu, notifications](Slot slot) {
        menu.close(menuFlagAfter(slot));
        openView(client, slot, *notifications);
    });

    // Bound again at every opening, above the action that swallows the rest of the gamepad.
    const auto bindToggle = [&client, &menu] {
        client.actions.bindPress(TOGGLE_ACTION, {Key::PadStart}, [&menu] { menu.toggle(); });
    };
    bindToggle();
    menu.Opened.connect(bindToggle);
}

} // namespace
} // namespace quelmar::radial

void quelmar::runGamepadMenu(Client& client, Script& script)
{
    radial::run(client, script);
}
