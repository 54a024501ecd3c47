// The widget of a settings row.
#pragma once

#include "Modules/Settings/Hub.h"

namespace quelmar {

class Utility;

class ValueChanger {
public:
    ValueChanger(const ValueChanger&) = delete;
    virtual ~ValueChanger() = default;

    // Whether a page whose first row this is gives it the gamepad selection.
    virtual bool isSelectedWithPage() const { return false; }

    std::string Name;
    Ref<GuiObject> Selection; // what holds the gamepad selection for the row
    Hub* HubRef = nullptr;    // until the page hands it over

protected:
    ValueChanger() = default;
};

} // namespace quelmar
