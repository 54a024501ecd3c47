/*
 * Launches the client's components, with the flag "UseInGameTopBar" choosing between two sets: the
 * top bar, chat, player list and vehicle display, or the health script. Scripts are started by
 * catalog name, while modules are requested by type in tasks of their own.
 */
#include "StarterScript.h"

#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar {
namespace {

// In a task of its own, so that a module that is slow or fails holds nothing else up.
template <class Module>
void request(Client& client)
{
    // The task holds `client` by reference, so the client must outlive it.
    client.tasks.spawn([&client] { client.require<Module>(); });
}

} // namespace

void runStarterScript(Client& client, Script&)
{
    const auto start = [&client](const std::string& name) { client.startScript("CoreScripts/" + name, client.root); };
    const bool usesTopBar = client.flags.isOn("UseInGameTopBar");

    Create<Folder>({prop::Name = "Sounds", prop::Parent = client.root});

    if (usesTopBar)
        start("Topbar");
    start("MainBotChatScript2");
    start("DeveloperConsole");
    start("NotificationScript2");
    if (usesTopBar) {
        request<Chat>(client);
        request<PlayerlistModule>(client);
    }
    if (client.flags.isOn("CoreScriptBubbleChat"))
        start("BubbleChat");
    start("PurchasePromptScript2");
    if (!usesTopBar)
        start("HealthScript");
    request<BackpackScript>(client);
    if (usesTopBar)
        start("VehicleHud");
    start("GamepadMenu");

    if (client.device.hasTouch) {
        start("ContextActionTouch");
        // These lookups may wait for the controls to appear; coming last, they delay no other
        // start.
        client.root->waitForChild("ControlFrame")->waitForChild<GuiObject>("BottomLeftControl")->Visible = false;
    }
}

} // namespace quelmar
