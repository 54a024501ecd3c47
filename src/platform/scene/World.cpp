/*
 * Builds the game's tree in two stages: the constructor creates the fixed containers and keeps
 * them as members, then `make` puts a terrain into the workspace and places the containers under
 * the world.
 */
#include "platform/scene/World.h"

#include "platform/scene/Terrain.h"

namespace quelmar {

World::World()
    : workspace(Create<Workspace>()),
      players(Create<Players>()),
      teams(Create<Folder>({prop::Name = "Teams"})),
      coreStorage(Create<Folder>({prop::Name = "CoreStorage"})),
      sharedStorage(Create<Folder>({prop::Name = "SharedStorage"})),
      lighting(Create<Folder>({prop::Name = "Lighting"}))
{
}

Ref<World> World::make()
{
    const auto world = Create<World>();
    Create<Terrain>({prop::Parent = world->workspace});
    return Set(world, {world->workspace, world->players, world->teams, world->coreStorage, world->sharedStorage,
                       world->lighting});
}

} // namespace quelmar
