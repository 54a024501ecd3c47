/*
 * Gives the first gamepad its hold on the backpack and takes it away again. Enabling the backpack,
 * toggling the inventory and connecting a pad can come in any order, so each handler checks the
 * state that the others leave behind. While the inventory is open, the pad's close and remove
 * buttons are bound and a slot is selected for the d-pad. The binding of `FOCUS_ACTION` doubles as
 * the sign that this control is on. `CloseRequested` only asks for closing; control is given up
 * when `inventoryToggled(false)` arrives.
 */
#include "Modules/BackpackScript/GamepadControl.h"

#include "Modules/BackpackScript/GamepadHints.h"

namespace quelmar::backpack {
namespace {

constexpr const char* FOCUS_ACTION = "QMRBackpackHasGamepadFocus";
constexpr const char* CLOSE_ACTION = "QMRCloseInventory";
constexpr const char* REMOVE_ACTION = "QMRRemoveSlot";
constexpr const char* SELECTION_GROUP = "QMRBackpackSelection";

} // namespace

GamepadControl::GamepadControl(Client& client, const Frames& frames, Slots& slots, Equipment& equipment)
    : client(client),
      frames(frames),
      slots(slots),
      bumpers(client, slots, equipment),
      hints(makeGamepadHints(client.screen, frames))
{
    client.input.GamepadConnected.connect(this, &GamepadControl::connectionChanged);
    client.input.GamepadDisconnected.connect(this, &GamepadControl::connectionChanged);
    slots.SlotDeleted.connect(this, &GamepadControl::restoreSelection);
    // A pad that was there before this object sends no event, so its state is looked up once here.
    connectionChanged(InputType::Gamepad1);
}

void GamepadControl::backpackEnabledChanged(bool enabled)
{
    if (!enabled) {
        disableGamepadInventoryControl();
        bumpers.unbind();
    } else if (isConnected()) {
        bumpers.bind();
    }
}

void GamepadControl::inventoryToggled(bool open)
{
    if (!open) {
        hints->Visible = false;
        disableGamepadInventoryControl();
    } else if (isConnected()) {
        // The hints wait for a player who is using the pad, but the buttons are bound for any
        // connected one, so an inventory opened with the mouse can still be steered by pad.
        if (isGamepad(client.input.LastInputType))
            hints->Visible = true;
        enableGamepadInventoryControl();
    }
}

void GamepadControl::connectionChanged(InputType gamepad)
{
    if (gamepad != InputType::Gamepad1)
        return;
    if (!isConnected()) {
        disableGamepadInventoryControl();
        return;
    }
    client.selection.addParentGroup(SELECTION_GROUP, frames.main);
    // The pad may arrive when the backpack is already enabled or open, after the calls that would
    // have bound its buttons.
    if (frames.main->Visible)
        bumpers.bind();
    if (frames.isOpen())
        enableGamepadInventoryControl();
}

void GamepadControl::enableGamepadInventoryControl()
{
    client.actions.swallow(FOCUS_ACTION, {InputType::Gamepad1});
    client.actions.bindPress(CLOSE_ACTION, {Key::PadB, Key::PadStart}, [this] { goBackOneLevel(); });
    client.actions.bindPress(REMOVE_ACTION, {Key::PadX}, [this] { removeSelected(); });
    // `front` needs a hotbar with at least one slot; the layout gives it 3 or 10.
    client.selection.select(slots.hotbar().front()->button);
}

void GamepadControl::disableGamepadInventoryControl()
{
    for (const char* action : {FOCUS_ACTION, CLOSE_ACTION, REMOVE_ACTION})
        client.actions.unbind(action);
    for (const auto& slot : slots.hotbar())
        slot->unmark();
    // A selection that lies in some other menu is left as it is.
    if (client.selection.isInside(*frames.main))
        client.selection.clear();
}

// A tool that leaves takes its inventory slot with it, and the d-pad needs somewhere to start from.
void GamepadControl::restoreSelection()
{
    if (client.actions.isBound(FOCUS_ACTION) && !client.selection.selected())
        client.selection.select(slots.hotbar().front()->button);
}

void GamepadControl::goBackOneLevel()
{
    // With a slot marked, the first press only takes the mark back, and it needs a second one to
    // close the inventory.
    if (const auto marked = slots.marked()) {
        marked->unmark();
    } else if (frames.isOpen()) {
        CloseRequested.fire();
        // The radial menu leaves the flag set when it opens the inventory.
        client.tasks.spawn([this] { client.gui.MenuIsOpen = false; });
    }
}

void GamepadControl::removeSelected()
{
    const auto hotbar = slots.hotbar();
    // The selection may be nothing at all or an inventory slot. The search then runs to the end
    // and the press does nothing.
    const auto selected = std::ranges::find(hotbar, client.selection.selected(), &Slot::button);
    if (selected != hotbar.end() && (*selected)->tool())
        slots.MoveToInventory(**selected);
}

void GamepadControl::markOrSwap(const Ref<Slot>& clicked)
{
    const auto marked = slots.marked();
    if (!marked) {
        clicked->mark();
        return;
    }
    marked->unmark();
    // With empty hotbar slot 3 marked and inventory slot 12 clicked, slot 12 gets no tool in
    // return. The selection therefore moves to slot 3 before the swap.
    if (!clicked->isInHotbar() && !marked->tool()) // the selected slot is about to go
        client.selection.select(marked->button);
    // A second click on the marked slot itself has merely unmarked it.
    if (marked != clicked)
        slots.Swap(*clicked, *marked);
}

} // namespace quelmar::backpack
