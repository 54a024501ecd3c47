// Finding what the backdrop shows of a client's world.
#pragma once

#include "platform/Client.h"
#include "sdl/Backdrop.h"

namespace quelmar::host {

Scene::Box boxOf(const Ref<Part>& part);

// The workspace's parts and terrain, and the selection boxes in it and in the client's GUI containers.
Scene sceneOf(const Client& client);

} // namespace quelmar::host
