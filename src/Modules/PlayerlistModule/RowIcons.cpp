/*
 * Keeps a record of facts for each row and draws the icon slot, the social icon and the verified
 * badge from it. add draws what is known at once and leaves slower questions to spawned tasks,
 * which redraw when their answers come. After that, events about blocking, friendship and
 * following update the rows of the user concerned. Records are found by user id, and one id can
 * have several rows, as the local player has on a television.
 */
#include "Modules/PlayerlistModule/RowIcons.h"

#include "Modules/PlayerDropDown/SocialActions.h"
#include "common/Failures.h"
#include "common/Staff.h"
#include "platform/services/ThumbnailLoader.h"
#include "platform/services/WebApi.h"
#include "platform/tree/Remotes.h"

#include <charconv>

namespace quelmar::playerlist {

RowIcons::RowIcons(Client& client, const Look& look, PlayerDropDown& dropDown, const RowSelection& selection)
    : client(client),
      look(look),
      selection(selection),
      blocking(dropDown.CreateBlockingUtility()),
      friends(client.services.get<FriendService>()),
      usesClientFollowers(client.flags.isOn("EnableClientFollowers")),
      usesServerFollowers(client.flags.isOn("UserServerFollowers"))
{
    // A television's rows show the avatar and the verified badge, which never change.
    if (look.isTenFoot)
        return;
    blocking.GetBlockedStatusChangedEvent().connect([this](std::int64_t userId, bool) {
        for (const auto& row : rowsOf(userId))
            refreshSlot(*row);
    });
    blocking.BlockListArrived.connect([this] {
        // Rows drawn before the list came were drawn without it, so each is asked about again.
        for (const auto& [userId, row] : rows)
            refreshSlot(*row);
    });
    friends.StatusChanged.connect(this, &RowIcons::onFriendshipChanged);
    if (usesClientFollowers)
        dropDown.FollowerStatusChanged.connect(this, &RowIcons::onFollowerStatusChanged);
    // Spawned because it waits for the remotes to appear, which would hold up the constructor.
    if (usesServerFollowers)
        client.tasks.spawn([this] { followServerRelationships(); });
}

void RowIcons::add(const PlayerEntry& entry)
{
    const std::int64_t userId = entry.player->UserId;
    const auto row = std::make_shared<Decorated>(Decorated{entry.player, NameIcons(entry.row)});
    rows.emplace(userId, row);

    if (look.isTenFoot) {
        client.tasks.spawn([this, row] { setAvatarIconAsync(*row); });
    } else {
        const bool isByGroup = client.services.get<GroupService>().isPlaceCreatedByGroup();
        // Set before the look-up below is spawned, which leaves out the staff question if there is
        // a special icon.
        row->distinctions.specialIcon = getSpecialIcon(userId, client.services.get<WebApi>().baseUrl());
        // For a place made by a group, CreatorId is the group's id and could equal an unrelated
        // user's id by chance.
        row->distinctions.isCreator = !isByGroup && client.world->CreatorId == userId;
        refreshSlot(*row);
        client.tasks.spawn([this, row] { lookUpOwnerAndStaff(*row); });
    }
    client.tasks.spawn([this, row, userId] {
        if (isPlayerVerified(userId))
            row->icons.showVerifiedBadge();
    });
}

void RowIcons::remove(const Ref<Player>& player)
{
    // Compares the player and not the id, so both rows of a local player on a television go, while
    // a row of another Player object with the same id stays. The remembered answer is dropped with
    // the last row of that id.
    std::erase_if(rows, [&](const auto& row) { return row.second->player == player; });
    if (!rows.contains(player->UserId))
        verifiedCache.erase(player->UserId);
}

void RowIcons::showFriendships()
{
    if (look.isTenFoot)
        return;
    for (const auto& player : client.world->players->all())
        client.tasks.spawn([this, player] { onFriendshipChanged(player, friends.status(*player)); });
}

// Returns a copy of the references, so that a caller can wait inside its loop while players join
// or leave; an iterator into the map could be invalidated by then.
std::vector<Ref<RowIcons::Decorated>> RowIcons::rowsOf(std::int64_t userId) const
{
    std::vector<Ref<Decorated>> found;
    for (auto [row, end] = rows.equal_range(userId); row != end; ++row)
        found.push_back(row->second);
    return found;
}

// Blocking and membership are read anew at each redraw; the other facts stay as add and the
// look-ups left them.
void RowIcons::refreshSlot(Decorated& row)
{
    row.distinctions.isBlocked = blocking.IsPlayerBlockedByUserId(row.player->UserId);
    row.distinctions.membership = row.player->Membership;
    row.icons.setSlotPicture(getMembershipIcon(row.distinctions));
}

void RowIcons::lookUpOwnerAndStaff(Decorated& row)
{
    GroupService& groups = client.services.get<GroupService>();
    const std::int64_t userId = row.player->UserId;
    if (groups.isPlaceCreatedByGroup()) {
        const auto ask = [&] { return groups.rank(userId, client.world->CreatorId).await(); };
        // A failed question gives an empty result, which equals no rank, so the player counts as
        // not being the owner.
        row.distinctions.ownsCreatingGroup =
            attempt(client.log, "PlayerList: GetRankInGroup", ask) == GroupService::OWNER_RANK;
        refreshSlot(row);
    }
    // Staff ranks above a special icon in getMembershipIcon, so asking here could replace the
    // special icon.
    if (row.distinctions.specialIcon.empty()) {
        const auto ask = [&] { return askWhetherStaff(groups, userId).await(); };
        row.distinctions.isStaff = attempt(client.log, "PlayerListScript2: getAdminIcon()", ask).value_or(false);
        refreshSlot(row);
    }
}

void RowIcons::setAvatarIconAsync(Decorated& row)
{
    // A missing loader and a failed load both end as an empty result, and so in the default
    // picture.
    ThumbnailLoader* loader = client.services.find<ThumbnailLoader>();
    const auto avatar = loader ? loader->loadSmallAvatar(row.player->UserId).tryAwait() : std::nullopt;
    row.icons.setSlotPicture(avatar.value_or("qmrasset://textures/ui/Shell/Icons/DefaultProfileIcon.png"));
}

bool RowIcons::isPlayerVerified(std::int64_t userId)
{
    if (userId <= 0)
        return false;
    if (const auto cached = verifiedCache.find(userId); cached != verifiedCache.end())
        return cached->second;
    const auto answer = attempt(client.log, "PlayerListScript2: isPlayerVerified()", [&] {
        return client.services.get<WebApi>().get("users/" + std::to_string(userId) + "/verified").await();
    });
    // A failure counts as not verified but is not remembered, so the next row for this user asks
    // again.
    if (!answer)
        return false;
    const bool verified = readsAsVerified(*answer);
    if (rows.contains(userId)) // one who left while the web answered is not remembered
        verifiedCache[userId] = verified;
    return verified;
}

void RowIcons::onFriendshipChanged(const Ref<Player>& player, FriendStatus status)
{
    const std::string_view picture = getFriendStatusIcon(status);
    for (const auto& row : rowsOf(player->UserId)) {
        // With no friend picture to show, the icon is free for the follow status. It is looked up
        // here only if the server does not supply it; otherwise the icon is cleared.
        if (picture.empty() && usesClientFollowers && !usesServerFollowers)
            showFollowerStatus(*row);
        else
            showSocialIcon(*row, picture);
    }
}

void RowIcons::onFollowerStatusChanged()
{
    // The handler is told of no player, so it takes the selected one. A friend keeps the friend
    // picture.
    const auto player = selection.player();
    if (!player || friends.status(*player) == FriendStatus::Friend)
        return;
    for (const auto& row : rowsOf(player->UserId))
        showFollowerStatus(*row);
}

void RowIcons::showFollowerStatus(Decorated& row)
{
    const std::int64_t ownId = client.localPlayer->UserId;
    const std::int64_t otherId = row.player->UserId;
    // Marks this look-up as the latest. If it takes number 1 and a friendship change draws an icon
    // while it waits, the count becomes 2 and the late result is dropped.
    const int change = ++row.socialChanges;
    FollowRelationship relationship;
    // The local player's own row and ids of zero or below ask nothing.
    if (row.player != client.localPlayer && ownId > 0 && otherId > 0) {
        relationship.IsFollower = social::isFollowing(client, ownId, otherId);
        relationship.IsFollowing = social::isFollowing(client, otherId, ownId);
    }
    if (change == row.socialChanges)
        showSocialIcon(row, getFollowerStatusIcon(relationship));
}

void RowIcons::followServerRelationships()
{
    Folder& storage = *client.world->coreStorage;
    const auto changed = storage.waitForChild<RemoteEvent>("FollowRelationshipChanged");
    const auto getAll = storage.waitForChild<RemoteFunction>("GetFollowRelationships");
    // Connected before the whole table is requested, so that a change sent during that wait is
    // heard.
    changed->clientEvent(client.localPlayer).connect([this](const List& arguments) {
        setFollowRelationshipsView(argument(arguments, 0));
    });
    // A failed call passes on an empty value, which has no record and leaves the icons as they
    // are.
    setFollowRelationshipsView(getAll->invokeServer(client).tryAwait().value_or(Value()));
}

void RowIcons::setFollowRelationshipsView(const Value& table)
{
    if (!table.record())
        return;
    for (const auto& [key, record] : *table.record()) {
        std::int64_t userId = 0;
        // Keys are user ids written as text; one that does not start with a number, or is too
        // large, is skipped.
        if (std::from_chars(key.data(), key.data() + key.size(), userId).ec != std::errc())
            continue;
        for (const auto& row : rowsOf(userId)) {
            // The picture for a friend outranks the one for following, so friends' rows are left
            // alone.
            if (friends.status(*row->player) != FriendStatus::Friend)
                showSocialIcon(*row, getFollowerStatusIcon(FollowRelationship::from(record)));
        }
    }
}

void RowIcons::showSocialIcon(Decorated& row, std::string_view picture)
{
    // Counting each drawing is what tells a waiting showFollowerStatus that it was overtaken, so
    // social icons have to be drawn through here.
    ++row.socialChanges;
    row.icons.updateSocialIcon(picture);
}

} // namespace quelmar::playerlist
