#include "local/LocalKeyboard.h"

namespace quelmar::host {

LocalKeyboard::LocalKeyboard(Client& client) : client(client)
{
    Enabled = client.device.hasKeyboard;
    if (client.device.hasTouch)
        connections += client.Stepped.connect([this] { follow(); });
}

// Once a frame, the keyboard on screen shows while a text box has the focus. It waits while a finger is down, so that
// the view does not move under a press: the release lands on what the user pressed.
void LocalKeyboard::follow()
{
    if (!client.router.hasFingerDown())
        client.screen.setKeyboardHeight(client.focusedTextBox() ? ON_SCREEN_HEIGHT : 0);
}

} // namespace quelmar::host
