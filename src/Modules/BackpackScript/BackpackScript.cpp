/*
 * Connects the hotbar, inventory, search, gamepad and keyboard, which otherwise do their own work.
 * Clicks and number keys end in equipment or, for a selected slot, in the gamepad control; the
 * other ways of opening and closing meet in OpenClose, which passes the new state on. Switches and
 * the top bar decide together, through applySwitch and setEnabled, whether the backpack shows. The
 * constructor connects each source and then applies its present state.
 */
#include "Modules/BackpackScript/BackpackScript.h"

#include "Modules/BackpackScript/Drop.h"
#include "Modules/BackpackScript/GamepadControl.h"
#include "Modules/BackpackScript/Search.h"
#include "Modules/BackpackScript/ToolTracker.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "platform/services/Keyboard.h"

namespace quelmar::backpack {
namespace {

constexpr double HOTBAR_OFFSET_FROMBOTTOM = -30; // clear of the classic health bar
constexpr Key ARROW_HOTKEY = Key::Backquote;
// The position is the slot's index in the hotbar: One is 0 and Zero is 9.
constexpr std::array SLOT_HOTKEYS{Key::One, Key::Two,   Key::Three, Key::Four, Key::Five,
                                  Key::Six, Key::Seven, Key::Eight, Key::Nine, Key::Zero};

class Backpack : public BackpackScript {
public:
    explicit Backpack(Client& client);

    void OpenClose() override;
    void TopbarEnabledChanged(bool enabled) override;

private:
    bool isEnabled() const { return frames.main->Visible; }

    void applySwitch(CoreGuiType type, bool on);
    void setEnabled(bool enabled);
    void hideMenu();
    void changeSlot(const Ref<Slot>& slot);
    void OnInputBegan(const Input& input, bool processed);
    void pressHotkey(Key key, bool processed);
    void showNumbers();

    Client& client;
    Keyboard& keyboard = client.services.get<Keyboard>();
    const bool usesTopBar = client.flags.isOn("UseInGameTopBar");
    bool topbarEnabled = true;

    // Keep this order: the parts are built from top to bottom, and later ones are handed earlier
    // ones.
    Frames frames{Layout::of(client), client.root, /*withArrow=*/!usesTopBar};
    Equipment equipment{client.localPlayer};
    Slots slots{frames, equipment};
    Search search{client.input, frames, slots};
    GamepadControl gamepad{client, frames, slots, equipment};
    ToolTracker tracker{client.tasks, slots, equipment};
};

Backpack::Backpack(Client& client) : client(client)
{
    slots.Clicked.connect(this, &Backpack::changeSlot);
    slots.Dropped.connect([this, &client](const Ref<Slot>& slot, Vec2 point) {
        dropSlot(slots, frames, *slot, point, client.tasks.now());
    });
    gamepad.CloseRequested.connect(this, &Backpack::OpenClose);
    client.input.Began.connect(this, &Backpack::OnInputBegan);
    keyboard.Enabled.onChange(this, &Backpack::showNumbers);
    showNumbers();

    client.switches.Changed.connect(this, &Backpack::applySwitch);
    // Changed tells of later changes, so the present state of both switches is applied by hand.
    for (const auto type : {CoreGuiType::Backpack, CoreGuiType::Health})
        applySwitch(type, client.switches.isOn(type));
}

void Backpack::OpenClose()
{
    const bool wasOpen = frames.isOpen();
    // A drag keeps the inventory as it is, and the lines below then report the unchanged state.
    if (!slots.isDragging()) {
        frames.setOpen(!wasOpen);
        slots.AdjustHotbarFrames();
    }
    IsOpen = frames.isOpen();
    gamepad.inventoryToggled(IsOpen);
    search.inventoryToggled(IsOpen);
    StateChanged.fire(IsOpen);
    if (IsOpen && !wasOpen)
        hideMenu();
}

// The menu requests the backpack as it is built, so it is not asked for before the inventory first opens.
void Backpack::hideMenu()
{
    SettingsHub& menu = client.require<SettingsHub>();
    // A listener of StateChanged may have closed the inventory again in the meantime.
    if (!IsOpen || !menu.GetVisibility())
        return;
    menu.SetVisibility(false);
    gamepad.inventoryToggled(IsOpen); // a closing menu clears the selection
}

void Backpack::TopbarEnabledChanged(bool enabled)
{
    // Remembered because a later change of the switch has to be combined with it in applySwitch.
    topbarEnabled = enabled;
    applySwitch(CoreGuiType::Backpack, client.switches.isOn(CoreGuiType::Backpack));
}

void Backpack::applySwitch(CoreGuiType type, bool on)
{
    // All counts for both tests, so a single change can hide the backpack and move the hotbar as
    // well.
    if (type == CoreGuiType::Backpack || type == CoreGuiType::All)
        setEnabled(on && topbarEnabled);
    if (!usesTopBar && (type == CoreGuiType::Health || type == CoreGuiType::All))
        frames.main->Position = {0, 0, 0, on ? HOTBAR_OFFSET_FROMBOTTOM : 0};
}

// Disabling only hides: an open inventory comes back open.
void Backpack::setEnabled(bool enabled)
{
    frames.main->Visible = enabled;
    // The keys are reserved just while the backpack is enabled and given up when it is hidden.
    for (const Key key : SLOT_HOTKEYS)
        keyboard.setReserved(key, enabled);
    keyboard.setReserved(ARROW_HOTKEY, enabled);
    gamepad.backpackEnabledChanged(enabled);
}

void Backpack::changeSlot(const Ref<Slot>& slot)
{
    // A click on the selected slot belongs to the gamepad control, which marks or swaps. Other
    // clicks equip from the hotbar and do nothing in the inventory.
    if (client.selection.is(slot->button))
        gamepad.markOrSwap(slot);
    else if (slot->isInHotbar())
        equipment.toggle(slot->tool());
}

void Backpack::OnInputBegan(const Input& input, bool processed)
{
    if (input.type != InputType::Keyboard || client.focusedTextBox())
        return;
    // Stands before the isEnabled test, so Backspace works while the backpack is hidden too.
    if (input.key == Key::Backspace && equipment.ActiveClassicTool) // the engine itself drops the other kind
        equipment.UnequipAllTools();
    else if (isEnabled())
        pressHotkey(input.key, processed);
}

void Backpack::pressHotkey(Key key, bool processed)
{
    // A key that is no digit gives 10, which fails the next test as long as the hotbar has at most
    // ten slots. With three slots, Four gives 3 and falls through without effect.
    const auto digit = static_cast<std::size_t>(std::ranges::find(SLOT_HOTKEYS, key) - SLOT_HOTKEYS.begin());
    // A digit toggles its tool whether or not the key was already processed.
    if (digit < slots.hotbar().size())
        equipment.toggle(slots.hotbar()[digit]->tool());
    else if (key == Key::Escape && processed) // it has ended the typing, or opened the menu
        search.reset();
    else if (key == ARROW_HOTKEY || (key == Key::Escape && IsOpen))
        OpenClose();
}

void Backpack::showNumbers()
{
    for (const auto& slot : slots.hotbar())
        slot->TurnNumber(keyboard.Enabled);
}

} // namespace
} // namespace quelmar::backpack

namespace quelmar {

std::unique_ptr<BackpackScript> BackpackScript::build(Client& client)
{
    return std::make_unique<backpack::Backpack>(client);
}

} // namespace quelmar
