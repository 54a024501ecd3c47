// Builds developer consoles, and holds what all of one client's consoles share.
#pragma once

#include "Modules/DeveloperConsoleModule/Console.h"

namespace quelmar {

class DeveloperConsoleModule {
public:
    static constexpr std::string_view Path = "DeveloperConsoleModule";

    explicit DeveloperConsoleModule(Client& client) : client(client), primitives(client) {}

    // Decided on the first call, which may wait for the web API.
    const console::Permissions& GetPermissions();

    // Made for the permissions of the first call.
    console::MessagesAndStats& GetMessagesAndStats(const console::Permissions& viewer);

    // A further console, hidden.
    console::Console& New(const Ref<Object>& parent, const console::Permissions& viewer,
                          console::MessagesAndStats& messagesAndStats);

private:
    Client& client;
    console::Primitives primitives;
    std::optional<console::Permissions> permissions;
    std::optional<console::MessagesAndStats> sources;
    std::list<console::Console> consoles;
};

} // namespace quelmar
