// What the engine does for a personal build server.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/scene/Players.h"

namespace quelmar {

// On the server.
class PlaceService {
public:
    virtual ~PlaceService() = default;

    virtual void markAsPersonalServer() = 0;
    virtual void startSimulation() = 0;

    virtual void setSaveAddress(const std::string& address) = 0;

    // Sends the place as it is now to the save address, without waiting. Answered once the place is stored, or
    // failed when it was not.
    virtual Pending<> save() = 0;
};

// The server may remove anybody, a client only its own player.
class PlayerRemoval {
public:
    virtual ~PlayerRemoval() = default;

    // The player leaves on a later frame, and their screen then shows the message. On a client, naming anybody but
    // its own player raises an error.
    virtual void remove(const Ref<Player>& player, const std::string& message) = 0;
};

} // namespace quelmar
