/*
 * Pairs the name of each built-in script with the function that runs it, adds the libraries by
 * type, and starts the first scripts by name. The names are the link between these two halves: a
 * start function passes a string, so a name changed in the catalog has to change wherever it is
 * started, here and in the starter scripts. Those scripts then launch further entries of the same
 * catalog.
 */
#include "Quelmar.h"

#include "CoreScripts/BubbleChat/BubbleChat.h"
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "CoreScripts/ContextActionTouch/ContextActionTouch.h"
#include "CoreScripts/DeveloperConsole/DeveloperConsole.h"
#include "CoreScripts/GamepadMenu/GamepadMenu.h"
#include "CoreScripts/HealthScript/HealthScript.h"
#include "CoreScripts/MainBotChatScript2/MainBotChatScript2.h"
#include "CoreScripts/NotificationScript2/NotificationScript2.h"
#include "CoreScripts/PurchasePromptScript2/PurchasePromptScript2.h"
#include "CoreScripts/Topbar/Topbar.h"
#include "CoreScripts/VehicleHud/VehicleHud.h"
#include "Libraries/QmrGui/QmrGui.h"
#include "Libraries/QmrStamper/QmrStamper.h"
#include "Libraries/QmrUtility/QmrUtility.h"
#include "LoadingScript/LoadingScript.h"
#include "ServerCoreScripts/ServerSocialScript.h"
#include "StarterScript.h"

namespace quelmar {

Catalog builtInComponents()
{
    Catalog catalog;
    catalog.addScript("LoadingScript", runLoadingScript);
    catalog.addScript("Older/LoadingScript", runOlderLoadingScript);
    catalog.addScript("ServerStarterScript", runServerStarterScript);
    catalog.addScript("StarterScript", runStarterScript);

    // `runStarterScript` puts "CoreScripts/" before a short name to reach these, so its "Topbar"
    // becomes "CoreScripts/Topbar".
    catalog.addScript("CoreScripts/BubbleChat", runBubbleChat);
    catalog.addScript("CoreScripts/ContextActionTouch", runContextActionTouch);
    catalog.addScript("CoreScripts/DeveloperConsole", runDeveloperConsole);
    catalog.addScript("CoreScripts/GamepadMenu", runGamepadMenu);
    catalog.addScript("CoreScripts/HealthScript", runHealthScript);
    catalog.addScript("CoreScripts/MainBotChatScript2", runMainBotChatScript2);
    catalog.addScript("CoreScripts/NotificationScript2", runNotificationScript2);
    catalog.addScript("CoreScripts/PurchasePromptScript2", runPurchasePromptScript2);
    catalog.addScript("CoreScripts/Topbar", runTopbar);
    catalog.addScript("CoreScripts/VehicleHud", runVehicleHud);

    // `runServerStarterScript` starts this one when the flag "UserServerFollowers" is on;
    // otherwise it serves new followers itself.
    catalog.addScript("ServerCoreScripts/ServerSocialScript", runServerSocialScript);
    catalog.addScript(BUILD_TOOLS_SCRIPT, runBuildToolsScript);
    catalog.addScript(BUILD_TOOL_MANAGER, runBuildToolManager);
    catalog.addScript(PERSONAL_SERVER_SCRIPT, runPersonalServerScript);

    catalog.addLibrary<QmrGui, Client>();
    catalog.addLibrary<QmrStamper, Client>();
    catalog.addLibrary<QmrUtility>();
    return catalog;
}

void startLoadingScreen(Client& client, LoadingScreen screen)
{
    // Both strings must match entries of `builtInComponents`; a value other than `Older` gets the
    // default screen.
    client.startScript(screen == LoadingScreen::Older ? "Older/LoadingScript" : "LoadingScript", client.screen.coreGui);
}

void startInterface(Client& client)
{
    client.startScript("StarterScript", client.screen.coreGui);
}

void startInterface(Server& server)
{
    // The script waits for the world to run before it makes its remotes, so they do not exist yet
    // when this returns.
    server.startScript("ServerStarterScript", server.scriptFolder);
}

} // namespace quelmar
