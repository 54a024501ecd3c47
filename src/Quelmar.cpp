#include "Quelmar.h"

#include "CoreScripts/BubbleChat/BubbleChat.h"
#include "CoreScripts/DeveloperConsole/DeveloperConsole.h"
#include "CoreScripts/MainBotChatScript2/MainBotChatScript2.h"
#include "CoreScripts/NotificationScript2/NotificationScript2.h"
#include "CoreScripts/Topbar/Topbar.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "ServerCoreScripts/ServerSocialScript.h"
#include "StarterScript.h"

namespace quelmar {

Catalog builtInComponents()
{
    Catalog catalog;
    catalog.addScript("StarterScript", runStarterScript);
    catalog.addScript("ServerStarterScript", runServerStarterScript);
    catalog.addScript("CoreScripts/Topbar", runTopbar);
    catalog.addScript("CoreScripts/NotificationScript2", runNotificationScript2);
    catalog.addScript("ServerCoreScripts/ServerSocialScript", runServerSocialScript);
    catalog.addScript("CoreScripts/BubbleChat", runBubbleChat);
    catalog.addScript("CoreScripts/MainBotChatScript2", runMainBotChatScript2);
    catalog.addScript("CoreScripts/DeveloperConsole", runDeveloperConsole);
    catalog.addLibrary<QmrGui, Client>();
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
