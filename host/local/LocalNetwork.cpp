/*
 * Carries remote events and calls between peers by queueing them as later jobs of the game, so
 * that a handler does not run inside the sender's own call.
 */
#include "local/LocalNetwork.h"

namespace quelmar::host {

void LocalLinkToServer::send(const Ref<RemoteEvent>& remote, const List& arguments)
{
    game.later([remote, sender = sender, arguments] { remote->ServerEvent.fire(sender, arguments); });
}

Pending<Value> LocalLinkToServer::call(const Ref<RemoteFunction>& remote, const List& arguments)
{
    return game.answerLater([&tasks = game.server.tasks, remote, sender = sender, arguments] {
        const Pending<Value> answer = remote->receive(sender, arguments);
        // The function has been started by now. This wait delays just its answer, so a call takes
        // time in both directions.
        tasks.wait(); // the way back
        return answer.await();
    });
}

void LocalLinkToClients::send(const Ref<RemoteEvent>& remote, const Ref<Player>& receiver, const List& arguments)
{
    if (!game.clientOf(receiver) && !remote->clientEvent(receiver).hasHandlers())
        return; // a stand-in player, with nobody to listen
    game.later([remote, receiver, arguments] { remote->clientEvent(receiver).fire(arguments); });
}

} // namespace quelmar::host
