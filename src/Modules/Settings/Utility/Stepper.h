// What the selector and the slider share: a frame between two arrows, stepped by keys and by the left stick.
#pragma once

#include "Modules/Settings/Utility/ValueChanger.h"

namespace quelmar {

inline constexpr double CONTROLLER_THUMBSTICK_DEADZONE = 0.8;

class Stepper : public ValueChanger {
public:
    bool isSelectedWithPage() const override { return true; }

    virtual void SetInteractable(bool value);
    virtual void SetZIndex(int zIndex);

protected:
    Stepper(Utility& kit, const std::string& frameName);

    // By -1 or +1, for a key or for a push of the stick.
    virtual void stepBy(int step) = 0;
    virtual void onSelectionChanged() = 0;

    // -1 or +1 for a key of the keyboard or the first gamepad that steps the value, else 0.
    static int stepOf(const Input& input);
    static bool isLeftStick(const Input& input)
    {
        return input.type == InputType::Gamepad1 && input.key == Key::LeftStick;
    }

    bool isSelected() const;
    void takeSelection();

    Utility& kit;
    const Ref<ImageButton> frame;
    const Ref<ImageButton> leftButton;
    const Ref<ImageButton> rightButton;
    bool interactable = true;
    bool attached = true;  // false once the frame or an ancestor has been taken out of its parent
    int heldDirection = 0; // in which the stick, or whatever else the widget counts, is being held

private:
    void onInputBegan(const Input& input, bool processed);
    void onInputChanged(const Input& input, bool processed);
};

} // namespace quelmar
