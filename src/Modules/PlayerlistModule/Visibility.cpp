/*
 * Combines the switches, the user's toggling and the temporary hiders into one visible flag, and
 * lends the gamepad to the list when the user opens it. `applySwitches` works out the whole
 * condition again, while `toggle` and `hideTemporarily` change one part of it and show or hide the
 * list only if it is usable. All of them go through `setVisible`, which on hiding also gives back
 * what `takeGamepad` took. On a small screen none of this touches the panel.
 */
#include "Modules/PlayerlistModule/Visibility.h"

#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar::playerlist {
namespace {

constexpr double SMALL_SCREEN_HEIGHT = 500;
constexpr const char* TOGGLE_ACTION = "QmrPlayerListToggle";
constexpr const char* STOP_ACTION = "StopAction";
constexpr const char* CLOSE_ACTION = "CloseList";

Ref<GuiObject> earliestNameCell(const ScrollingFrame& list)
{
    return list.guiChildren().empty() ? nullptr : list.guiChildren().front()->findChildOfClass<TextButton>();
}

} // namespace

Visibility::Visibility(Client& client, Panel& panel)
    : client(client),
      panel(panel),
      topStat(panel.look.isTenFoot ? &client.require<TenFootInterface>().SetupTopStat() : nullptr),
      isSmallScreen(client.device.hasTouch && client.screen.size().Y <= SMALL_SCREEN_HEIGHT),
      open(!panel.look.isTenFoot)
{
    applySwitches();
    client.switches.Changed.connect([this](CoreGuiType type, bool) {
        if (type == CoreGuiType::PlayerList || type == CoreGuiType::All)
            applySwitches();
    });
}

void Visibility::toggle()
{
    if (!isUsable())
        return;
    // `open` flips even while a key hides the list, so that the list takes up the new state when
    // the last key goes.
    open = !open;
    if (!TempHideKeys.empty())
        return;
    setVisible(open);
    if (open)
        takeGamepad();
}

void Visibility::hideTemporarily(const std::string& key, bool hidden)
{
    // A key is released even while the list is switched off; otherwise it would still hide the
    // list after the switch comes on again.
    if (!hidden)
        TempHideKeys.erase(key);
    if (!isUsable())
        return;
    if (hidden)
        TempHideKeys.insert(key);
    if (open)
        setVisible(TempHideKeys.empty());
}

void Visibility::setTopbarEnabled(bool enabled)
{
    isTopbarEnabled = enabled;
    applySwitches();
}

void Visibility::applySwitches()
{
    isSwitchedOn = isTopbarEnabled && client.switches.isOn(CoreGuiType::PlayerList);
    if (isSmallScreen)
        return;
    setVisible(isSwitchedOn && open && TempHideKeys.empty());
    if (topStat)
        topStat->SetTopStatEnabled(isSwitchedOn);
    if (isSwitchedOn)
        client.actions.bindPress(TOGGLE_ACTION, {Key::Tab}, [this] { toggle(); });
    else
        client.actions.unbind(TOGGLE_ACTION);
}

void Visibility::setVisible(bool visible)
{
    panel.container->Visible = visible;
    if (visible)
        return;
    if (gamepadIsInUse())
        client.input.MouseIconOverride = MouseIcon::GameDecides;
    client.actions.unbind(CLOSE_ACTION);
    client.actions.unbind(STOP_ACTION);
    // A selection elsewhere in the interface is left alone.
    if (client.selection.isInside(*panel.container))
        client.selection.clear();
}

// Only for an opening that the user asked for.
void Visibility::takeGamepad()
{
    // A television selects the list itself whatever the last input was; elsewhere the selection
    // moves only for a gamepad.
    if (panel.look.isTenFoot)
        client.selection.select(panel.scrollList);
    else if (gamepadIsInUse())
        client.selection.select(earliestNameCell(*panel.scrollList));
    if (!gamepadIsInUse())
        return;
    client.input.MouseIconOverride = MouseIcon::Hidden;
    client.actions.swallow(STOP_ACTION, {InputType::Gamepad1});
    client.actions.bindPress(CLOSE_ACTION, {Key::PadB, Key::PadStart}, [this] { closeList(); });
}

void Visibility::closeList()
{
    open = false;
    setVisible(false);
    // `setVisible` clears only a selection inside the panel; this one clears it wherever it is.
    client.selection.clear();
    client.tasks.spawn([this] { client.gui.MenuIsOpen = false; });
}

} // namespace quelmar::playerlist
