#include "platform/scene/Dialog.h"

#include "platform/Client.h"
#include "platform/runtime/Scope.h"

namespace quelmar {
namespace {

// The player of the client whose code is running; null on the server and in the engine's own code.
Ref<Player> writingPlayer()
{
    const Task* task = Task::running();
    const auto* client = task ? dynamic_cast<const Client*>(&task->scope().tasks.peer) : nullptr;
    return client ? client->localPlayer : nullptr;
}

} // namespace

void Dialog::onPropertyWritten(const PropertyBase& written)
{
    if (&written == &InUse)
        markingClient = InUse ? writingPlayer() : nullptr;
}

} // namespace quelmar
