// The player drop-down beside a name in a chat line. Without "PlayerDropDownEnabled" it never shows.
#pragma once

#include "Modules/PlayerDropDown/PlayerDropDown.h"

namespace quelmar::chat {

class NamePopup {
public:
    NamePopup(Client& client, PlayerPopup& dropDown);

    // Opens it at that name, or closes it when it is open there. May wait.
    void toggle(const Ref<Player>& player, const Ref<GuiObject>& nameButton);
    void hide();

private:
    void highlight(Ref<GuiObject> nameButton);
    void show(const Ref<Frame>& popup, const Rect& beside);

    Client& client;
    PlayerPopup& dropDown;
    const bool enabled;
    Ref<GuiObject> lastSelectedButton; // null while it is closed
};

} // namespace quelmar::chat
