// The widget of a row in which the user writes a longer text.
#pragma once

#include "Modules/Settings/Utility/ValueChanger.h"

namespace quelmar {

class TextBoxValueChanger : public ValueChanger {
public:
    struct Options {};

    static constexpr double HEIGHT = 100;
    static constexpr double RESTING_TRANSPARENCY = 0.5;

    // The box shows the prompt until it first gets the focus.
    TextBoxValueChanger(Utility& kit, const std::string& prompt);

    const Ref<TextBox> box;
    bool pointerEntered = false; // the pointer has selected the box, which then stays selected without the focus

private:
    bool focusedByReturn = false;
};

} // namespace quelmar
