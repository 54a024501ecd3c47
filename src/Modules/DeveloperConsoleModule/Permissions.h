// What the viewer of a developer console may see and do.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

struct Permissions {
    bool CreatorFlagValue = false; // whether the web API was asked
    bool IsCreator = false;        // may manage the place
    bool ClientCodeExecutionEnabled = false;
    bool ServerCodeExecutionEnabled = false;
    bool MayViewServerLog = false;
    bool MayViewClientLog = true;
    bool MayViewServerStats = false;
    bool MayViewServerScripts = false;
    bool MayViewServerJobs = false;
};

// May wait for the web API. Any failure leaves the viewer with the client's log only.
Permissions decidePermissions(Client& client);

} // namespace quelmar::console
