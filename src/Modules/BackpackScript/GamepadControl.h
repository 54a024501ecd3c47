// The backpack as the first gamepad steers it.
#pragma once

#include "Modules/BackpackScript/Bumpers.h"

namespace quelmar::backpack {

class GamepadControl {
public:
    GamepadControl(Client& client, const Frames& frames, Slots& slots, Equipment& equipment);

    void backpackEnabledChanged(bool enabled);
    void inventoryToggled(bool open);

    // A click on the selected slot: the first marks it, the second swaps the two slots' tools.
    void markOrSwap(const Ref<Slot>& clicked);

    Event<> CloseRequested;

private:
    bool isConnected() const { return client.input.isConnected(InputType::Gamepad1); }

    void connectionChanged(InputType gamepad);
    void enableGamepadInventoryControl();
    void disableGamepadInventoryControl();
    void restoreSelection();
    void goBackOneLevel();
    void removeSelected();

    Client& client;
    const Frames& frames;
    Slots& slots;
    Bumpers bumpers;
    const Ref<Frame> hints;
};

} // namespace quelmar::backpack
