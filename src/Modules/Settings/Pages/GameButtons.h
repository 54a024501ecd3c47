// Resume, Reset and Leave as buttons of a page, for the small screens that have no bottom bar.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/StyledButton.h"

namespace quelmar::menu {

// The caller places and parents them. They act through the page's hub.
struct GameButtons {
    GameButtons(Client& client, SettingsPage& page, const Dim2& size);

    StyledButton resume;
    StyledButton reset;
    StyledButton leave;
};

} // namespace quelmar::menu
