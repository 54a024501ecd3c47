/*
 * Stands in for the web side of a personal server: it keeps ranks in memory, lets ranks decide who
 * may build, and posts a saved place. It also removes players, on a later frame.
 */
#include "local/LocalPersonalServer.h"

#include "platform/services/RankService.h"

namespace quelmar::host {

LocalPlace::LocalPlace(LocalGame& game) : storedRanks{{LocalGame::CREATOR_ID, PRIVILEGE_LEVEL::OWNER}}, game(game)
{
    auto& web = game.backends.get<LocalWeb>();
    web.serve("/RoleSets/GetRoleSetForUser", [this](const WebCall& call) {
        // Uses `find`, so that asking about a user without a rank does not store one.
        const auto stored = storedRanks.find(call.integerField("userId"));
        const int rank = stored == storedRanks.end() ? PRIVILEGE_LEVEL::VISITOR : stored->second;
        return Record{{"data", Record{{"Rank", rank}}}};
    });
    web.serve("/RoleSets/PrivilegedSetUserRoleSetRank", [this](const WebCall& call) {
        if (!call.byServer)
            throw Error("HTTP 403 (Forbidden)");
        storedRanks[call.integerField("userId")] = static_cast<int>(call.integerField("newRank"));
        return true;
    });
    web.serve("/Data/AutoSave.ashx", [](const WebCall&) { return true; });
}

// On a personal server, members and those above them may build.
void LocalPlace::markAsPersonalServer()
{
    // Shared by the players already present and those who join later, so both are watched alike.
    const auto follow = [this](const Ref<Player>& player) {
        permissions += player->PersonalServerRank.onChange(
            [&who = *player](int rank) { who.MayBuild = rank >= PRIVILEGE_LEVEL::MEMBER; });
    };
    Task::outside([&] {
        permissions += game.world->players->PlayerAdded.connect(follow);
        std::ranges::for_each(game.world->players->all(), follow);
    });
}

// The stand-in has no file format: it sends the names of what the workspace would save.
Pending<> LocalPlace::save()
{
    List names;
    // Looks at direct children only. The names are gathered and posted at once, so later changes
    // to the workspace are not part of this save.
    for (const auto& child : game.world->workspace->children()) {
        if (child->Saved)
            names.emplace_back(child->Name.get());
    }
    const auto sent = game.server.services.get<WebApi>().post(saveAddress, encodeJson(names));
    return game.answerLater([sent] {
        // An error from the post is raised here and fails the answer that the caller waits for.
        sent.await();
        return Done();
    });
}

void LocalPlayerRemoval::remove(const Ref<Player>& player, const std::string& message)
{
    // With `own` set, any other player is refused at once. Without it, this check lets every
    // player through.
    if (own && player != own)
        throw Error("A client may remove only its own player");
    game.later([this, player, message] {
        // The player may have left before this job runs, and then there is nobody to remove and
        // nothing to report.
        if (!game.world->players->contains(player))
            return;
        game.leave(player);
        game.Called.fire("RemovePlayer", {player, message});
    });
}

} // namespace quelmar::host
