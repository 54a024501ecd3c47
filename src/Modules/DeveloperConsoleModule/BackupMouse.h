// A pointer of the console's own, for when it is shown while the platform's is switched off.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

class BackupMouse {
public:
    BackupMouse(Client& client, Ref<Object> parent);

    void setConsoleVisible(bool visible);

private:
    void refresh();
    void follow();

    Client& client;
    Ref<Object> parent;
    Ref<ImageLabel> image;
    bool consoleIsVisible = false;
    Connections whileShown;
};

} // namespace quelmar::console
