// Remote events and calls inside one process.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/Network.h"

namespace quelmar::host {

// The client's end. Every message goes out under the player taken from the client at construction,
// so the caller has no say in who the sender is.
class LocalLinkToServer : public LinkToServer {
public:
    explicit LocalLinkToServer(LocalClient& local) : game(local.game), sender(local.client.localPlayer) {}

    void send(const Ref<RemoteEvent>& remote, const List& arguments) override;
    Pending<Value> call(const Ref<RemoteFunction>& remote, const List& arguments) override;

private:
    LocalGame& game;
    Ref<Player> sender;
};

// The server's end. It has no player of its own, so each send names the receiver.
class LocalLinkToClients : public LinkToClients {
public:
    explicit LocalLinkToClients(LocalGame& game) : game(game) {}

    void send(const Ref<RemoteEvent>& remote, const Ref<Player>& receiver, const List& arguments) override;

private:
    LocalGame& game;
};

} // namespace quelmar::host
