/*
 * Works out once what the viewer may see and do. A feature flag chooses between asking the web API
 * and comparing the viewer with the place's creator, and that single answer decides all the
 * server's permissions.
 */
#include "Modules/DeveloperConsoleModule/Permissions.h"

#include "platform/services/WebApi.h"

namespace quelmar::console {
namespace {

// No reply, a body that is not JSON, and a missing or non-boolean field all count as a refusal.
bool webSaysCanManage(Client& client)
{
    const std::string path = "/users/" + std::to_string(client.localPlayer->UserId.get()) + "/canmanage/" +
                             std::to_string(client.world->PlaceId.get());
    const auto body = client.services.get<WebApi>().get(path).tryAwait(); // over https: it carries the login
    const auto answer = body ? tryDecodeJson(*body) : std::nullopt;
    return answer && (*answer)["CanManage"].boolean().value_or(false);
}

// A guest's id and that of a place without a creator can both be 0.
bool createdThePlace(const Client& client)
{
    const std::int64_t userId = client.localPlayer->UserId;
    return userId > 0 && userId == client.world->CreatorId.get();
}

} // namespace

Permissions decidePermissions(Client& client)
{
    const bool asksWeb = client.flags.isOn("UseCanManageApiToDetermineConsoleAccess");
    const bool isCreator = asksWeb ? webSaysCanManage(client) : createdThePlace(client);
    // Fields not named here keep their defaults, so the client's log stays viewable and client
    // code execution stays off.
    return {
        .CreatorFlagValue = asksWeb,
        .IsCreator = isCreator,
        .ServerCodeExecutionEnabled = isCreator && client.flags.isOn("ConsoleCodeExecutionEnabled"),
        .MayViewServerLog = isCreator,
        .MayViewServerStats = isCreator,
        .MayViewServerScripts = isCreator,
        .MayViewServerJobs = isCreator,
    };
}

} // namespace quelmar::console
