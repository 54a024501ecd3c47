// The menu's Reset, Leave (or Invite) and Resume buttons, with their hotkeys and the icons that hint at those.
#pragma once

#include "Modules/Settings/Hub.h"

namespace quelmar {
class Utility;
}

namespace quelmar::menu {

class BottomBar {
public:
    struct Actions {
        Job leave;
        Job reset;
        Job resume;
    };

    BottomBar(Utility& kit, Hub& hub, Ref<Frame> frame, const Actions& actions);
    BottomBar(const BottomBar&) = delete;

    void setHotkeysBound(bool bound);

    // What tells one button from another; the bar's buttons are a table of these.
    struct Design;

private:
    struct Hotkey {
        std::string actionName;
        std::vector<Trigger> keys;
        Job action;
    };

    void addButton(const Design& design, std::vector<Trigger> keys, const Job& action);
    void addInviteButton();
    void addHint(const Design& design, const Ref<ImageButton>& button);

    Utility& kit;
    Client& client;
    Hub& hub;
    const Ref<Frame> frame;
    std::vector<Hotkey> hotkeys;
    bool areBound = false;
};

} // namespace quelmar::menu
