#include "StarterScript.h"
#include "common/DialogReach.h"
#include "common/FollowClaim.h"

namespace quelmar {
namespace {

constexpr Seconds RUN_POLL_INTERVAL = 0.1;

// How long a holder may stay out of reach: as long as their client takes to notice and to free the dialog, and a
// second more for that release to arrive.
constexpr Seconds AWAY_ALLOWANCE = WALK_AWAY_CHECK_PERIOD + RELEASE_DELAY + 1;
constexpr Seconds AWAY_CHECK_PERIOD = 1;

Ref<RemoteEvent> makeRemote(Server& server, const std::string& name)
{
    return Create<RemoteEvent>({prop::Name = name, prop::Parent = server.world->coreStorage});
}

// Stands in for the follower script: tells a player of a new follower once the web API confirms it.
void serveNewFollower(Server& server, Script& script)
{
    auto& news = script.keep<FollowNews>(*server.world->players);
    const auto remote = makeRemote(server, "NewFollower");
    remote->ServerEvent.connect([&server, &news, remote](const Ref<Player>& sender, const List& arguments) {
        const auto claim = readFollowClaim(*server.world->players, sender, arguments);
        if (!claim)
            return;
        const auto ticket = news.claimed(*claim);
        if (news.matters(*claim) && isConfirmed(server.services.get<WebApi>(), *claim) &&
            news.isCurrent(*claim, ticket) && news.isNews(*claim))
            remote->fireClient(server, claim->target, {sender});
    });
    server.world->players->PlayerRemoving.connect([&news](const Ref<Player>& leaver) { news.forget(leaver->UserId); });
}

// The in-use marks of NPC dialogs, as clients ask for them. A client may take a free dialog that its player can
// reach and free only one that its player holds. A player who leaves, or who stays out of reach for longer than
// their client would take to free the dialog, cannot be relied on to free it, so the server does; that includes
// the mark that a leaver's client made for a claim which arrives after the leave. A mark that the game set is the
// game's: no claim takes it or frees it.
class DialogHolds {
public:
    explicit DialogHolds(Server& server) : server(server), players(*server.world->players)
    {
        const auto remote = makeRemote(server, "SetDialogInUse");
        connections += remote->ServerEvent.connect(this, &DialogHolds::onMessage);
        connections += players.PlayerRemoving.connect(this, &DialogHolds::onLeaving);
    }

private:
    struct Hold {
        Ref<Player> holder;
        std::optional<Seconds> awaySince; // the first check that found the holder out of reach since they were in it
        Connections whileMarked;
    };

    void onMessage(const Ref<Player>& sender, const List& arguments)
    {
        const auto dialog = argument(arguments, 0).object<Dialog>();
        const auto inUse = argument(arguments, 1).boolean();
        if (!dialog || !inUse)
            return;
        if (!players.contains(sender))
            takeBackOwnMark(dialog, sender);
        else if (*inUse)
            take(dialog, sender);
        else if (holderOf(dialog) == sender)
            release(dialog);
    }

    void onLeaving(const Ref<Player>& leaver)
    {
        std::vector<Ref<Dialog>> held;
        for (const auto& [dialog, hold] : holds) {
            if (hold.holder == leaver)
                held.push_back(dialog);
        }
        std::ranges::for_each(held, [this](const Ref<Dialog>& dialog) { release(dialog); });
    }

    void take(const Ref<Dialog>& dialog, const Ref<Player>& claimant)
    {
        // A dialog that another holds, or that the game has marked, is not to be had.
        if (holds.contains(dialog) || (dialog->InUse && dialog->clientMarker() != claimant))
            return;
        if (!isWithinReach(*claimant, *dialog))
            return takeBackOwnMark(dialog, claimant);
        dialog->InUse = true;
        Hold& hold = holds[dialog];
        hold.holder = claimant;
        // A game script that clears the mark ends the hold too.
        hold.whileMarked += dialog->InUse.onChange([this, marked = dialog.get()](bool stillInUse) {
            if (!stillInUse)
                std::erase_if(holds, [marked](const auto& entry) { return entry.first.get() == marked; });
        });
        if (!checkingReach) {
            checkingReach = true;
            server.tasks.delay(AWAY_CHECK_PERIOD, [this] { checkReach(); });
        }
    }

    // The claimant's client marks the dialog before it asks; a refusal, or a claim that comes after its player has
    // left, takes back that mark and no other.
    static void takeBackOwnMark(const Ref<Dialog>& dialog, const Ref<Player>& claimant)
    {
        if (dialog->InUse && dialog->clientMarker() == claimant)
            dialog->InUse = false;
    }

    // Runs while anything is held, so an idle server does no work for its dialogs.
    void checkReach()
    {
        const Seconds now = server.tasks.now();
        std::vector<Ref<Dialog>> abandoned;
        for (auto& [dialog, hold] : holds) {
            if (!hasWalkedAway(*hold.holder, *dialog))
                hold.awaySince.reset();
            else if (!hold.awaySince)
                hold.awaySince = now;
            else if (now - *hold.awaySince >= AWAY_ALLOWANCE)
                abandoned.push_back(dialog);
        }
        std::ranges::for_each(abandoned, [this](const Ref<Dialog>& dialog) { release(dialog); });

        checkingReach = !holds.empty();
        if (checkingReach)
            server.tasks.delay(AWAY_CHECK_PERIOD, [this] { checkReach(); });
    }

    void release(const Ref<Dialog>& dialog)
    {
        holds.erase(dialog);
        dialog->InUse = false;
    }

    Ref<Player> holderOf(const Ref<Dialog>& dialog) const
    {
        const auto found = holds.find(dialog);
        return found == holds.end() ? nullptr : found->second.holder;
    }

    Server& server;
    Players& players;
    std::map<Ref<Dialog>, Hold> holds;
    bool checkingReach = false;
    Connections connections;
};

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
    script.keep<DialogHolds>(server);
}

} // namespace quelmar
