#include "platform/scene/World.h"

namespace quelmar {

World::World()
    : workspace(Create<Workspace>()),
      players(Create<Players>()),
      teams(Create<Folder>({prop::Name = "Teams"})),
      coreStorage(Create<Folder>({prop::Name = "CoreStorage"}))
{
}

Ref<World> World::make()
{
    const auto world = Create<World>();
    return Set(world, {world->workspace, world->players, world->teams, world->coreStorage});
}

} // namespace quelmar
