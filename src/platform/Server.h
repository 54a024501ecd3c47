// The game server's side: everything that a server component stands on.
#pragma once

#include "platform/runtime/Peer.h"
#include "platform/scene/World.h"

namespace quelmar {

class Server : public Peer {
public:
    explicit Server(PeerSetup setup);
    ~Server() override;

    // The parent of the server's scripts.
    const Ref<Folder> scriptFolder;

    // Fired by the engine when the game closes, after the players have left.
    Event<> Closing;

    void step(std::chrono::nanoseconds elapsed) { tasks.advance(elapsed); }
};

} // namespace quelmar
