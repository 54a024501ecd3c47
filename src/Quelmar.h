// The interface as an engine sees it: the catalog of its components, and how to start them.
#pragma once

#include "platform/Client.h"
#include "platform/Server.h"

namespace quelmar {

// Every built-in script and library, for `PeerSetup`.
Catalog builtInComponents();

enum class LoadingScreen { Default, Older };

// Called as soon as the game begins to load, before `startInterface`.
void startLoadingScreen(Client& client, LoadingScreen screen = LoadingScreen::Default);

// Each is called once, after the engine has provided its services.
void startInterface(Client& client);
void startInterface(Server& server);

} // namespace quelmar
