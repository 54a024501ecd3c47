#include "Modules/DeveloperConsoleModule/DeveloperConsoleModule.h"

namespace quelmar {

const console::Permissions& DeveloperConsoleModule::GetPermissions()
{
    if (!permissions)
        permissions = console::decidePermissions(client);
    return *permissions;
}

console::MessagesAndStats& DeveloperConsoleModule::GetMessagesAndStats(const console::Permissions& viewer)
{
    return sources ? *sources : sources.emplace(client, viewer);
}

console::Console& DeveloperConsoleModule::New(const Ref<Object>& parent, const console::Permissions& viewer,
                                              console::MessagesAndStats& messagesAndStats)
{
    return consoles.emplace_back(primitives, parent, viewer, messagesAndStats);
}

} // namespace quelmar
