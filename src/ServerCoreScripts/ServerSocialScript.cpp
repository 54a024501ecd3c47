#include "ServerCoreScripts/ServerSocialScript.h"

#include "ServerCoreScripts/Relationships.h"
#include "common/FollowClaim.h"
#include "platform/services/Editor.h"
#include "platform/tree/Remotes.h"

#include <unordered_set>

namespace quelmar {
namespace {

class FollowRelay {
public:
    explicit FollowRelay(Server& server);

    // Waits for the web.
    void welcome(Ref<Player> joiner);

private:
    struct Owner {
        Ref<Player> player;
        Relationships relationships;
    };

    template <class Remote>
    Ref<Remote> makeRemote(const std::string& name)
    {
        return Create<Remote>({prop::Name = name, prop::Parent = server.world->coreStorage});
    }

    // A user in the game as the web is asked about them, held weakly so that a slow answer keeps no one who left.
    struct Stay {
        std::int64_t userId;
        std::weak_ptr<Player> player;
    };

    // What the web was asked of a joiner: those in the game then, and the last claim that the answer may know of.
    struct Question {
        std::vector<Stay> others;
        FollowNews::Ticket lastClaim;
    };

    std::vector<Stay> staysOfUsers() const;
    Value askForDetails(std::int64_t userId, const std::vector<Stay>& others);
    std::unordered_set<std::int64_t> leftSince(const std::vector<Stay>& others) const;
    void takeDetails(const Ref<Player>& joiner, const List& details, const Question& question);
    FollowRelationship relationshipIn(const Value& detail, std::int64_t userId, std::int64_t otherId,
                                      FollowNews::Ticket lastClaim) const;
    void relay(Ref<Player> sender, const List& arguments);
    void forget(const Ref<Player>& leaver);
    FollowRelationship* recordOf(std::int64_t ownerId, std::int64_t otherId);
    void tell(const Ref<Player>& owner, const Value& table);

    Server& server;
    WebApi& web = server.services.get<WebApi>();
    Players& players = *server.world->players;
    const Ref<RemoteEvent> relationshipChanged = makeRemote<RemoteEvent>("FollowRelationshipChanged");
    const Ref<RemoteEvent> newFollower = makeRemote<RemoteEvent>("NewFollower");
    const Ref<RemoteFunction> getRelationships = makeRemote<RemoteFunction>("GetFollowRelationships");
    std::map<std::int64_t, Owner> PlayerToRelationshipMap; // the users in the game for whom the web has answered
    FollowNews news{players};
};

FollowRelay::FollowRelay(Server& server) : server(server)
{
    getRelationships->serve([this](const Ref<Player>& caller, const List&) {
        const auto owner = PlayerToRelationshipMap.find(caller->UserId);
        return owner == PlayerToRelationshipMap.end() ? Value(Record()) : owner->second.relationships.toValue();
    });
    newFollower->ServerEvent.connect(this, &FollowRelay::relay);
    players.PlayerAdded.connect(this, &FollowRelay::welcome);
    players.PlayerRemoving.connect(this, &FollowRelay::forget);
}

// What the others hold about the leaver goes too: a server that runs for days would otherwise keep a record for every
// user who ever passed through. One who comes back is asked about afresh.
void FollowRelay::forget(const Ref<Player>& leaver)
{
    const std::int64_t userId = leaver->UserId;
    PlayerToRelationshipMap.erase(userId);
    for (auto& [ownerId, owner] : PlayerToRelationshipMap)
        owner.relationships.erase(userId);
    news.forget(userId);
}

void FollowRelay::welcome(Ref<Player> joiner)
{
    if (joiner->UserId <= 0 || server.services.find<Editor>())
        return;
    const Question question{staysOfUsers(), news.lastClaim()};
    const Value details = askForDetails(joiner->UserId, question.others);
    if (details.list() && players.contains(joiner))
        takeDetails(joiner, *details.list(), question);
}

std::vector<FollowRelay::Stay> FollowRelay::staysOfUsers() const
{
    std::vector<Stay> stays;
    for (const auto& player : players.all()) {
        if (player->UserId > 0)
            stays.push_back({player->UserId, player});
    }
    return stays;
}

Value FollowRelay::askForDetails(std::int64_t userId, const std::vector<Stay>& others)
{
    List otherIds;
    otherIds.reserve(others.size());
    for (const Stay& other : others)
        otherIds.emplace_back(other.userId);
    const std::string query = encodeJson(Record{{"userId", userId}, {"otherUserIds", std::move(otherIds)}});
    const auto answer = web.post("user/multi-following-exists", query).tryAwait();
    if (!answer)
        return {};

    std::string failure;
    try {
        return decodeJson(*answer)["FollowingDetails"];
    } catch (const Error& error) {
        failure = error.what();
    }
    server.log.print("decodeJSON() failed because " + failure + " Input: " + *answer);
    return {};
}

// The users of those asked about who have left while the web answered. What the answer says of them is of a stay
// that has ended, though some may be back already.
std::unordered_set<std::int64_t> FollowRelay::leftSince(const std::vector<Stay>& others) const
{
    std::unordered_set<std::int64_t> leavers;
    for (const Stay& other : others) {
        if (!players.contains(other.player.lock()))
            leavers.insert(other.userId);
    }
    return leavers;
}

void FollowRelay::takeDetails(const Ref<Player>& joiner, const List& details, const Question& question)
{
    const std::int64_t userId = joiner->UserId;
    const auto leavers = leftSince(question.others);
    std::vector<Relationships::Entry> records;
    records.reserve(details.size());

    // Whoever joined later and was answered sooner is missing from the details, but knows of this user. Where the
    // details do name them, they come later and hold.
    for (auto& [otherId, other] : PlayerToRelationshipMap) {
        if (const FollowRelationship* theirs = other.relationships.find(userId))
            records.push_back({otherId, theirs->mirrored()});
    }

    for (const Value& detail : details) {
        const auto otherId = detail["UserId2"].integer();
        if (!otherId || leavers.contains(*otherId))
            continue;
        const FollowRelationship relationship = relationshipIn(detail, userId, *otherId, question.lastClaim);
        records.push_back({*otherId, relationship});
        if (const auto other = PlayerToRelationshipMap.find(*otherId); other != PlayerToRelationshipMap.end()) {
            other->second.relationships.set(userId, relationship.mirrored());
            tell(other->second.player, Relationships::delta(userId, relationship.mirrored()));
        }
    }

    Relationships own;
    own.setAll(std::move(records));
    tell(joiner, own.toValue());
    PlayerToRelationshipMap[userId] = {joiner, std::move(own)};
}

// A claim of the pair that came after the question, and that the web has confirmed since, is newer than the answer.
FollowRelationship FollowRelay::relationshipIn(const Value& detail, std::int64_t userId, std::int64_t otherId,
                                               FollowNews::Ticket lastClaim) const
{
    const auto follows = [&](std::int64_t followerId, std::int64_t followedId, const char* answered) {
        return news.confirmedSince(followerId, followedId, lastClaim).value_or(detail[answered].isTrue());
    };
    return {.IsFollower = follows(otherId, userId, "User2FollowsUser1"),
            .IsFollowing = follows(userId, otherId, "User1FollowsUser2")};
}

void FollowRelay::relay(Ref<Player> sender, const List& arguments)
{
    const auto claim = readFollowClaim(players, sender, arguments);
    if (!claim)
        return;
    // What the web confirms late, after a later claim of the pair, no longer stands.
    const auto ticket = news.claimed(*claim);
    if (!isConfirmed(web, *claim) || !news.isCurrent(*claim, ticket))
        return;
    news.confirmed(*claim, ticket);

    const std::int64_t senderId = sender->UserId;
    const std::int64_t targetId = claim->target->UserId;
    if (FollowRelationship* record = recordOf(senderId, targetId)) {
        record->IsFollowing = claim->follows;
        tell(sender, Relationships::delta(targetId, *record));
        // A follow that was told of has this record until its follower leaves, so every unfollow of one comes here.
        if (news.isNews(*claim))
            newFollower->fireClient(server, claim->target, {sender});
    }
    if (FollowRelationship* record = recordOf(targetId, senderId)) {
        record->IsFollower = claim->follows;
        tell(claim->target, Relationships::delta(senderId, *record));
    }
}

FollowRelationship* FollowRelay::recordOf(std::int64_t ownerId, std::int64_t otherId)
{
    const auto owner = PlayerToRelationshipMap.find(ownerId);
    return owner == PlayerToRelationshipMap.end() ? nullptr : owner->second.relationships.find(otherId);
}

void FollowRelay::tell(const Ref<Player>& owner, const Value& table)
{
    relationshipChanged->fireClient(server, owner, {table});
}

} // namespace

void runServerSocialScript(Server& server, Script& script)
{
    auto& relay = script.keep<FollowRelay>(server);
    for (const auto& player : server.world->players->all())
        relay.welcome(player);
}

} // namespace quelmar
