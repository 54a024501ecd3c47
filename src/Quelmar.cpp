#include "Quelmar.h"

namespace quelmar {

Catalog builtInComponents()
{
    Catalog catalog;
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
