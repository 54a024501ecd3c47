/*
 * Clears the screen for the menu and restores it afterwards, as a pair: `makeWay` records whether
 * the chat was visible, and `comeBack` uses that record. An open backpack is closed and not opened
 * again.
 */
#include "Modules/Settings/SettingsHub/Surroundings.h"

#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar::menu {
namespace {

constexpr const char* HIDING_KEY = "SettingsMenu";

} // namespace

Surroundings::Surroundings(Client& client)
    : client(client),
      playerList(client.require<PlayerlistModule>()),
      chat(client.require<Chat>()),
      backpack(client.require<BackpackScript>())
{
}

void Surroundings::makeWay()
{
    overrideMouseIcon();
    inputTypeWatch += client.input.LastInputType.onChange(this, &Surroundings::overrideMouseIcon);

    playerList.HideTemp(HIDING_KEY, true);
    // The chat offers a toggle, so its state is checked first; toggling a hidden chat would open
    // it.
    chatWasVisible = chat.GetVisibility();
    if (chatWasVisible)
        chat.ToggleVisibility();
    if (backpack.IsOpen)
        backpack.OpenClose();
}

void Surroundings::comeBack()
{
    // Must precede handing the icon back, or a later change of input type would override it again.
    inputTypeWatch.clear();
    playerList.HideTemp(HIDING_KEY, false);
    // The user may have brought the chat back meanwhile.
    if (std::exchange(chatWasVisible, false) && !chat.GetVisibility())
        chat.ToggleVisibility();
    client.input.MouseIconOverride = MouseIcon::GameDecides;
}

void Surroundings::overrideMouseIcon()
{
    // With a mouse attached the icon stays shown, even while the gamepad is in use.
    const bool isHidden = client.input.LastInputType == InputType::Gamepad1 && !client.device.hasMouse;
    client.input.MouseIconOverride = isHidden ? MouseIcon::Hidden : MouseIcon::Shown;
}

} // namespace quelmar::menu
