// The menu's button, which lights up under the pointer and the gamepad selection.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// The caller places and parents `button`; its behaviour lasts until it is destroyed.
struct StyledButton {
    using ClickHandler = std::function<void(bool byGamepad)>;

    Ref<ImageButton> button;
    Ref<TextLabel> label;
    Ref<BoolValue> enabled;

    // Names the frame that the hub scrolls to in place of the button.
    std::function<void(const Ref<GuiObject>& rowFrame)> setRowRef;
};

// A surface with the button's look.
Ref<ImageLabel> makeMenuPanel(Body<ImageLabel> body);

} // namespace quelmar
