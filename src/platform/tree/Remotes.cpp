/*
 * Sends remote events and calls through the network links and keeps their receiving ends: an event
 * for each player and a single handler for each function. The outgoing methods find their link
 * among the sender's services. An incoming call enters through `receive`, which gives the handler
 * and the caller the same pending answer.
 */
#include "platform/tree/Remotes.h"

#include "platform/Client.h"
#include "platform/Server.h"
#include "platform/services/Network.h"

namespace quelmar {

Event<List>& RemoteEvent::clientEvent(const Ref<Player>& receiver)
{
    if (const auto known = clientEvents.find(receiver); known != clientEvents.end())
        return known->second;
    // Expired players are swept only when a new receiver is added. Erasing from a map leaves
    // references to the other players' events valid.
    std::erase_if(clientEvents, [](const auto& entry) { return entry.first.expired(); });
    return clientEvents[receiver];
}

void RemoteEvent::fireServer(Client& sender, const List& arguments)
{
    sender.services.get<LinkToServer>().send(refOf(*this), arguments);
}

void RemoteEvent::fireClient(Server& sender, const Ref<Player>& receiver, const List& arguments)
{
    sender.services.get<LinkToClients>().send(refOf(*this), receiver, arguments);
}

void RemoteEvent::onDestroyed()
{
    clientEvents.clear();
}

void RemoteFunction::serve(Handler handler)
{
    called.disconnectAll();
    called.connect([handler](const Ref<Player>& sender, const List& arguments, const Pending<Value>& answer) {
        try {
            answer.resolve(handler(sender, arguments));
        } catch (const std::exception& error) {
            // The caller sees a failed answer, while the rethrow still passes the error on to
            // whatever runs the handler.
            answer.fail(error.what());
            throw;
        }
    });
}

Pending<Value> RemoteFunction::invokeServer(Client& sender, const List& arguments)
{
    return sender.services.get<LinkToServer>().call(refOf(*this), arguments);
}

Pending<Value> RemoteFunction::receive(const Ref<Player>& sender, const List& arguments)
{
    Pending<Value> answer;
    if (called.hasHandlers())
        called.fire(sender, arguments, answer);
    else
        answer.fail("Nothing serves " + Name.get());
    return answer;
}

} // namespace quelmar
