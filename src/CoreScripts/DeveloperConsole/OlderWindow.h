// The older console's frame: the title bar that moves it, the close button, the log box, the resize corner and the
// command bar.
#pragma once

#include "CoreScripts/DeveloperConsole/LogBox.h"

namespace quelmar::console::older {

class OlderWindow {
public:
    OlderWindow(Client& client, Ref<Frame> container);

    Event<> ClosePressed;
    Event<std::string> CommandEntered;

    const Ref<Frame> container;
    const Ref<Frame> body;
    const Ref<Frame> commandBar; // hidden at first
    Dragging dragging;
    LogBox logBox;

private:
    void addTitleBar(const Client& client);
    void addResizeCorner(const Client& client);
    void fillCommandBar();
};

} // namespace quelmar::console::older
