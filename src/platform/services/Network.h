// How the engine carries remote events and calls. Everything arrives on a later frame, in the order sent.
#pragma once

#include "platform/tree/Remotes.h"

namespace quelmar {

// On a client.
class LinkToServer {
public:
    virtual ~LinkToServer() = default;

    // Arrives as the remote's `ServerEvent`.
    virtual void send(const Ref<RemoteEvent>& remote, const List& arguments) = 0;

    // Arrives at the remote's `receive`.
    virtual Pending<Value> call(const Ref<RemoteFunction>& remote, const List& arguments) = 0;
};

// On the server.
class LinkToClients {
public:
    virtual ~LinkToClients() = default;

    // Arrives as the remote's `clientEvent` on the receiver's client.
    virtual void send(const Ref<RemoteEvent>& remote, const Ref<Player>& receiver, const List& arguments) = 0;
};

} // namespace quelmar
