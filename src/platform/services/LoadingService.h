// How far the game has loaded, and what the engine has to say meanwhile.
#pragma once

#include "platform/tree/Property.h"

namespace quelmar {

enum class UiMessageType { Info, Error };

struct SceneCounts {
    std::int64_t instances = 0;
    std::int64_t bricks = 0;
    std::int64_t connectors = 0;
    std::int64_t voxels = 0; // millions
};

class LoadingService {
public:
    virtual ~LoadingService() = default;

    virtual bool isTelevision() const = 0;
    virtual SceneCounts sceneCounts() const = 0;

    // Whether anything was sent ahead of the rest of the game, which marks a game with its own loading screen.
    virtual bool hasFirstContent() const = 0;

    // Each turns true once, in this order; the request may come at any time.
    Property<bool> FirstContentArrived;
    Property<bool> GameLoaded;
    Property<bool> RemovalRequested; // a game script has asked for the default screen to go

    Property<std::string> ErrorMessage; // empty while all is well
    Event<UiMessageType, std::string> UiMessage;
};

} // namespace quelmar
