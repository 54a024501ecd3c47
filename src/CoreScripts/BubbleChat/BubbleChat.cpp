/*
 * Turns player chat and other speech into bubbles: both signals end in draw, which finds or
 * creates the speaker's stack in a map shared with the step and camera handlers. A stack lives
 * until a step finds it without bubbles. Draw connects the step handler, and the handler
 * disconnects itself once the map is empty.
 */
#include "CoreScripts/BubbleChat/BubbleChat.h"

#include "CoreScripts/BubbleChat/BubbleStack.h"
#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "platform/services/ChatService.h"
#include "platform/services/TextService.h"

namespace quelmar::bubbles {
namespace {

// The part above which an origin's bubbles hang; null when it offers none.
Ref<Part> anchorOf(const Ref<Object>& origin)
{
    // A model without a Head gives null, and draw then drops the line.
    return as<Model>(origin) ? origin->findChild<Part>("Head") : as<Part>(origin);
}

class ChatOutput {
public:
    ChatOutput(Client& client, BlockingUtility& blocking) : client(client), blocking(blocking)
    {
        client.services.get<ChatService>().PlayerChatted.connect(this, &ChatOutput::OnPlayerChatMessage);
        client.services.get<SpeechService>().Spoken.connect(this, &ChatOutput::draw);
        client.camera->Placement.onChange([this] {
            for (auto& [origin, stack] : stacks)
                stack.SetBillboardLOD();
        });
    }

private:
    void OnPlayerChatMessage(const ChatMessage& message)
    {
        // These filters hold for player chat; speech from Spoken reaches draw without them.
        if (message.sender && !message.text.starts_with('/') && !blocking.isSilenced(message.sender->UserId) &&
            client.screen.stage.fonts.accepts(message.text))
            draw({message.sender->Character.get(), message.text, SpeechColor::White});
    }

    void draw(const Speech& speech)
    {
        const auto anchor = anchorOf(speech.origin);
        if (!anchor || !client.world->players->BubbleChat)
            return;
        const bool isOwn = client.localPlayer->Character == speech.origin;
        // A stack is built just for an origin not yet in the map, so a speaker who still has
        // bubbles keeps the anchor found for the first of them.
        stacks.try_emplace(speech.origin, client, anchor).first->second.push(speech.text, speech.color, isOwn);
        if (!stepping.isConnected())
            stepping = client.Stepped.connect(this, &ChatOutput::step);
    }

    // One handler serves all bubbles, and only while there are any.
    void step(Seconds elapsed)
    {
        for (auto& [origin, stack] : stacks)
            stack.step(elapsed);
        // Erasing inside the loop above would invalidate its iterator. Dropping a stack also
        // destroys its billboard.
        std::erase_if(stacks, [](const auto& entry) { return entry.second.empty(); });
        if (stacks.empty())
            stepping.disconnect();
    }

    Client& client;
    BlockingUtility& blocking;
    std::map<Ref<Object>, BubbleStack> stacks; // by origin
    Connection stepping;
};

} // namespace
} // namespace quelmar::bubbles

namespace quelmar {

void runBubbleChat(Client& client, Script& script)
{
    script.keep<bubbles::ChatOutput>(client, client.require<PlayerDropDown>().CreateBlockingUtility());
}

} // namespace quelmar
