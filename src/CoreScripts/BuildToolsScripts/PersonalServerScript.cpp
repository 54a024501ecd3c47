#include "CoreScripts/BuildToolsScripts/AutoSave.h"
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "Libraries/QmrUtility/QmrUtility.h"
#include "platform/services/RankService.h"
#include "platform/services/WebApi.h"

#include <cmath>

namespace quelmar::buildtools {
namespace {

constexpr char MARKER[] = "PSVariable";
constexpr Seconds CALL_BOUND = 60;        // a role-set call unanswered for this long has failed
constexpr Seconds STORE_RETRY_DELAY = 60; // after a failed store

std::string withoutFinalSlash(std::string_view address)
{
    return std::string(address.substr(0, address.size() - address.ends_with('/')));
}

std::optional<std::string> domainOf(std::string_view baseUrl)
{
    for (const std::string_view start : {"http://www.", "https://www."}) {
        if (baseUrl.starts_with(start))
            return withoutFinalSlash(baseUrl.substr(start.size()));
    }
    return std::nullopt;
}

// A site reached over https keeps it; the flag decides only for one reached over plain http.
std::string saveAddress(const Server& server)
{
    const std::string baseUrl = server.services.get<WebApi>().baseUrl();
    std::string site = withoutFinalSlash(baseUrl);
    if (const auto domain = domainOf(baseUrl); domain && server.flags.isOn("UseNewSubdomainsInCoreScripts")) {
        const bool https = baseUrl.starts_with("https://") || server.flags.isOn("DataFarmUsesHttps");
        site = (https ? "https://data." : "http://data.") + *domain;
    }
    return site + "/Data/AutoSave.ashx?assetId=" + std::to_string(server.world->PlaceId);
}

// The answer, or nothing once the call has failed or gone unanswered for too long; a later answer is dropped.
template <class T>
std::optional<T> answerInTime(Tasks& tasks, const Pending<T>& call)
{
    call.giveUpAfter(tasks, CALL_BOUND);
    return call.tryAwait();
}

bool isWholeRank(double rank)
{
    return rank >= PRIVILEGE_LEVEL::BANNED && rank <= PRIVILEGE_LEVEL::OWNER && rank == std::floor(rank);
}

// The players' ranks on the web. On a site without a domain every lookup fails and nothing is stored.
class RoleSets {
public:
    explicit RoleSets(Server& server)
        : server(server), tasks(server.tasks), web(server.services.get<WebApi>()), domain(domainOf(web.baseUrl()))
    {
    }

    // Waits; nothing when the lookup fails.
    std::optional<int> lookUp(const Player& player)
    {
        std::optional<std::string> body;
        if (domain)
            inTurn(player.UserId,
                   [&] { body = answerInTime(tasks, web.get(addressOf("GetRoleSetForUser", player.UserId))); });
        const auto rank = body ? decoded(*body)["data"]["Rank"].number() : std::nullopt;
        if (rank && isWholeRank(*rank))
            return static_cast<int>(*rank);
        return std::nullopt;
    }

    // Waits; whether the web took the rank. Without a domain nothing is stored, and there is nothing to try again.
    bool store(std::int64_t userId, int rank)
    {
        if (!domain)
            return true;
        const std::string address =
            addressOf("PrivilegedSetUserRoleSetRank", userId) + "&newRank=" + std::to_string(rank);
        bool stored = false;
        inTurn(userId, [&] { stored = answerInTime(tasks, web.post(address, "SetPersonalServerRank")).has_value(); });
        return stored;
    }

private:
    // The calls that are under way for one user, the last of them settling when it has been answered.
    struct Queue {
        Pending<> last;
        std::size_t calls = 0;
    };

    // Runs the call once the user's earlier calls have been answered, so that a lookup reads what the last store
    // left and a store never lands behind a later one.
    void inTurn(std::int64_t userId, const std::function<void()>& call)
    {
        const Pending<> answered;
        Queue& queue = queues[userId];
        const auto earlier = queue.calls > 0 ? std::optional(queue.last) : std::nullopt;
        queue.last = answered;
        ++queue.calls;
        if (earlier)
            earlier->tryAwait();
        call();
        answered.resolve({});
        if (const auto after = queues.find(userId); --after->second.calls == 0)
            queues.erase(after);
    }

    std::string addressOf(const std::string& call, std::int64_t userId) const
    {
        return "https://api." + *domain + "/RoleSets/" + call + "?placeId=" + std::to_string(server.world->PlaceId) +
               "&userId=" + std::to_string(userId);
    }

    Value decoded(const std::string& body) const
    {
        try {
            return server.loadLibrary<QmrUtility>().DecodeJSON(body);
        } catch (const Error&) {
            return {};
        }
    }

    Server& server;
    Tasks& tasks;
    WebApi& web;
    const std::optional<std::string> domain;
    std::map<std::int64_t, Queue> queues; // by user id, while calls are under way
};

class PersonalServer {
public:
    explicit PersonalServer(Server& server) : server(server), roleSets(server), autoSave(server) {}

    void start()
    {
        auto& place = server.services.get<PlaceService>();
        place.markAsPersonalServer();
        if (!server.world->workspace->findChild(MARKER))
            Create<BoolValue>({prop::Name = MARKER, prop::Saved = false, prop::Parent = server.world->workspace});

        Players& players = *server.world->players;
        players.PlayerAdded.connect(this, &PersonalServer::onJoined);
        players.ChildRemoved.connect(this, &PersonalServer::onLeft);
        // Those present are looked up one after another, and their ranks are followed from now on.
        const auto present = players.all();
        std::ranges::for_each(present, [this](const Ref<Player>& player) { watchRank(player); });
        for (const auto& player : present)
            onJoined(player);

        place.setSaveAddress(saveAddress(server));
        server.Closing.connect(&autoSave, &AutoSave::close);
        place.startSimulation();
        autoSave.start();
    }

private:
    // A player's rank as the server follows it from the join to the leave, and how often a rank was given to them
    // since they joined.
    struct Watch {
        Connection rankGiven;
        std::size_t given = 0;
    };

    // A rank that this server gave and the web has not taken yet is newer than the web's, so it is not looked up.
    struct Unstored {
        int rank = 0;
        std::size_t version = 0; // raised by each rank given, so that an older store cannot drop a newer rank
        bool retryDue = false;
    };

    void onJoined(const Ref<Player>& player)
    {
        watchRank(player);
        if (const auto kept = unstored.find(player->UserId); kept != unstored.end())
            return rejoin(player, kept->second.rank);
        const auto rank = roleSets.lookUp(*player);
        autoSave.countPlayers();
        const auto watch = watches.find(player);
        if (watch == watches.end() || !server.world->players->contains(player)) {
            unwatchRank(player);
            return;
        }

        // A failed lookup leaves the 0 with which a player joins. Writing it could ban one who was promoted meanwhile,
        // and a rank given in the game while the web answered is newer than the web's. That 0 is not the web's rank,
        // so it is not recorded: any rank given afterwards, a ban too, is stored at the leave.
        if (!rank)
            return;
        StartingPlayerRanks[player] = *rank;
        if (watch->second.given > 0)
            return;
        player->PersonalServerRank = *rank; // a ban removes the player
    }

    // A rank that the game gave on this join is newer than the one kept from the last stay.
    void rejoin(const Ref<Player>& player, int rank)
    {
        autoSave.countPlayers();
        StartingPlayerRanks[player] = rank;
        if (const auto watch = watches.find(player); watch != watches.end() && watch->second.given == 0)
            player->PersonalServerRank = rank;
    }

    void onLeft(const Ref<Object>& child)
    {
        const auto player = as<Player>(child);
        if (!player)
            return;
        const bool givenInGame = unwatchRank(player) > 0;
        autoSave.countPlayers();
        // A rank given in the game before the web answered, or after its lookup failed, is stored too: it is newer
        // than whatever the web holds, and a ban must not be undone by the next join.
        const auto record = StartingPlayerRanks.extract(player);
        if (record ? player->PersonalServerRank != record.mapped() : givenInGame) {
            Unstored& kept = unstored[player->UserId];
            kept.rank = player->PersonalServerRank;
            ++kept.version;
            storeKept(player->UserId);
        }
    }

    // Waits. The rank is kept until the web has taken it, and a failed store is tried again a while later.
    void storeKept(std::int64_t userId)
    {
        const auto kept = unstored.find(userId);
        if (kept == unstored.end())
            return;
        const std::size_t version = kept->second.version;
        const bool stored = roleSets.store(userId, kept->second.rank);
        const auto after = unstored.find(userId);
        if (after == unstored.end() || after->second.version != version)
            return; // a newer rank has its own store
        if (stored)
            unstored.erase(after);
        else if (!std::exchange(after->second.retryDue, true))
            server.tasks.delay(STORE_RETRY_DELAY, [this, userId] { retryStore(userId); });
    }

    void retryStore(std::int64_t userId)
    {
        if (const auto kept = unstored.find(userId); kept != unstored.end()) {
            kept->second.retryDue = false;
            storeKept(userId);
        }
    }

    // The server removes a player banned in the game itself: a modified client need not remove its own player. A game
    // script may have given the rank before the server heard of the player, and that counts as given too.
    void watchRank(const Ref<Player>& player)
    {
        if (watches.contains(player))
            return;
        Watch& followed = watches[player];
        followed.given = player->PersonalServerRank.timesGiven();
        const auto onGiven = [this, weak = std::weak_ptr(player)](int rank) {
            const auto changed = weak.lock();
            const auto watch = changed ? watches.find(changed) : watches.end();
            if (watch == watches.end())
                return;
            ++watch->second.given;
            if (rank <= PRIVILEGE_LEVEL::BANNED)
                removeBanned(changed);
        };
        followed.rankGiven = player->PersonalServerRank.Given.connect(onGiven);
        if (followed.given > 0 && player->PersonalServerRank <= PRIVILEGE_LEVEL::BANNED)
            removeBanned(player);
    }

    // How often a rank was given to the player since they joined.
    std::size_t unwatchRank(const Ref<Player>& player)
    {
        auto watch = watches.extract(player);
        if (!watch)
            return 0;
        watch.mapped().rankGiven.disconnect();
        return watch.mapped().given;
    }

    void removeBanned(const Ref<Player>& player)
    {
        server.services.get<PlayerRemoval>().remove(player, BANNED_MESSAGE);
    }

    Server& server;
    RoleSets roleSets;
    AutoSave autoSave;
    std::map<Ref<Player>, Watch> watches; // the players in the game
    std::map<Ref<Player>, int> StartingPlayerRanks;
    std::map<std::int64_t, Unstored> unstored; // by user id
};

} // namespace
} // namespace quelmar::buildtools

void quelmar::runPersonalServerScript(Server& server, Script& script)
{
    script.keep<buildtools::PersonalServer>(server).start();
}
