#include "Quelmar.h"

#include "StarterScript.h"

namespace quelmar {

Catalog builtInComponents()
{
    Catalog catalog;
    catalog.addScript("StarterScript", runStarterScript);
    catalog.addScript("ServerStarterScript", runServerStarterScript);
    return catalog;
}

void startInterface(Client& client)
{
    client.startScript("StarterScript", client.screen.coreGui);
}

void startInterface(Server& server)
{
    server.startScript("ServerStarterScript", server.scriptFolder);
}

} // namespace quelmar
