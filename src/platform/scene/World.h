// The game as the engine replicates it: everything that the server and its clients all see.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

class Workspace : public Class<Workspace, Model> {
public:
    static constexpr std::string_view ClassName = "Workspace";
};

class World : public Class<World, Object> {
public:
    static constexpr std::string_view ClassName = "World";

    World();

    // A world with its fixed children in place. `destroy` it when the game is over.
    static Ref<World> make();

    Property<std::int64_t> PlaceId{this, "PlaceId"};
    Property<std::int64_t> CreatorId{this, "CreatorId"};
    Property<bool> Running{this, "Running"}; // false in the editor until the game is played

    const Ref<Workspace> workspace;
    const Ref<Players> players;
    const Ref<Folder> teams;
    const Ref<Folder> coreStorage;   // reserved for core components
    const Ref<Folder> sharedStorage; // out of sight, for any script
    const Ref<Folder> lighting;      // holds the sky

private:
    bool isLiveRoot() const override { return true; }
};

} // namespace quelmar
