/*
 * Waits for the server event and the first character, then builds the parts of the chat in order
 * of dependence, ending with the notifications that start conversations.
 */
#include "CoreScripts/MainBotChatScript2/MainBotChatScript2.h"

#include "CoreScripts/MainBotChatScript2/Notifications.h"

namespace quelmar {

void runMainBotChatScript2(Client& client, Script& script)
{
    const auto setDialogInUse = client.world->coreStorage->waitForChild<RemoteEvent>("SetDialogInUse");
    if (!client.localPlayer->Character)
        client.localPlayer->CharacterAdded.wait();

    const auto controlFrame = client.root->findChild("ControlFrame");
    // Both frames go into the control frame where there is one, and into the root otherwise.
    const Ref<Object> container = controlFrame ? controlFrame : client.root;
    auto& choices = script.keep<dialogs::ChoiceFrame>(client, container);
    auto& message = script.keep<dialogs::MessageFrame>(client, container);
    auto& conversation = script.keep<dialogs::Conversation>(client, setDialogInUse, choices, message);
    script.keep<dialogs::Notifications>(client, conversation);
}

} // namespace quelmar
