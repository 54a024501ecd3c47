// The interface as an engine sees it: the catalog of its components, and how to start them.
#pragma once

#include "platform/Client.h"
#include "platform/Server.h"

namespace quelmar {

// Every built-in script and library, for `PeerSetup`.
Catalog builtInComponents();

// Each is called once, after the engine has provided its services.
void startInterface(Client& client);
void startInterface(Server& server);

} // namespace quelmar
