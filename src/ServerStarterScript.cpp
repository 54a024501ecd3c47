#include "StarterScript.h"
#include "common/FollowClaim.h"
#include "platform/scene/Dialog.h"

namespace quelmar {
namespace {

constexpr Seconds RUN_POLL_INTERVAL = 0.1;

Ref<RemoteEvent> makeRemote(Server& server, const std::string& name)
{
    return Create<RemoteEvent>({prop::Name = name, prop::Parent = server.world->coreStorage});
}

// Stands in for the follower script: tells a player of a new follower once the web API confirms it.
void serveNewFollower(Server& server, Script& script)
{
    auto& news = script.keep<FollowNews>();
    const auto remote = makeRemote(server, "NewFollower");
    remote->ServerEvent.connect([&server, &news, remote](const Ref<Player>& sender, const List& arguments) {
        const auto claim = readFollowClaim(*server.world->players, sender, arguments);
        if (claim && news.matters(*claim) && isConfirmed(server.services.get<WebApi>(), *claim) && news.isNews(*claim))
            remote->fireClient(server, claim->target, {sender});
    });
    server.world->players->PlayerRemoving.connect([&news](const Ref<Player>& leaver) { news.forget(leaver->UserId); });
}

// A player who leaves cannot free their dialog any more, so the server does.
void serveSetDialogInUse(Server& server, Script& script)
{
    auto& holders = script.keep<std::map<Ref<Dialog>, Ref<Player>>>();
    const auto onMessage = [&server, &holders](const Ref<Player>& sender, const List& arguments) {
        const auto dialog = argument(arguments, 0).object<Dialog>();
        const auto inUse = argument(arguments, 1).boolean();
        if (!dialog || !inUse)
            return;
        const bool held = *inUse && server.world->players->contains(sender);
        if (held)
            holders[dialog] = sender;
        else
            holders.erase(dialog);
        dialog->InUse = held;
    };
    makeRemote(server, "SetDialogInUse")->ServerEvent.connect(onMessage);

    server.world->players->PlayerRemoving.connect([&holders](const Ref<Player>& leaver) {
        for (const auto& [dialog, holder] : std::map(holders)) {
            if (holder == leaver && holders.erase(dialog) > 0)
                dialog->InUse = false;
        }
    });
}

} // namespace

void runServerStarterScript(Server& server, Script& script)
{
    do
        server.tasks.wait(RUN_POLL_INTERVAL);
    while (!server.world->Running);

    if (server.flags.isOn("UserServerFollowers"))
        server.startScript("ServerCoreScripts/ServerSocialScript", script.Parent.get());
    else
        serveNewFollower(server, script);
    serveSetDialogInUse(server, script);
}

} // namespace quelmar
