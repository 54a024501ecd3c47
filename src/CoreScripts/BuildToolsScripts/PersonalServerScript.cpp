#include "CoreScripts/BuildToolsScripts/AutoSave.h"
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "Libraries/QmrUtility/QmrUtility.h"
#include "platform/services/RankService.h"
#include "platform/services/WebApi.h"

#include <cmath>

namespace quelmar::buildtools {
namespace {

constexpr char MARKER[] = "PSVariable";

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

bool isWholeRank(double rank)
{
    return rank >= PRIVILEGE_LEVEL::BANNED && rank <= PRIVILEGE_LEVEL::OWNER && rank == std::floor(rank);
}

// The players' ranks on the web. On a site without a domain every lookup fails and nothing is stored.
class RoleSets {
public:
    explicit RoleSets(Server& server)
        : server(server), web(server.services.get<WebApi>()), domain(domainOf(web.baseUrl()))
    {
    }

    // Waits; nothing when the lookup fails.
    std::optional<int> lookUp(const Player& player)
    {
        std::optional<std::string> body;
        if (domain)
            inTurn(player.UserId, [&] { body = web.get(addressOf("GetRoleSetForUser", player)).tryAwait(); });
        const auto rank = body ? decoded(*body)["data"]["Rank"].number() : std::nullopt;
        if (rank && isWholeRank(*rank))
            return static_cast<int>(*rank);
        return std::nullopt;
    }

    // Waits; a failure is dropped.
    void store(const Player& player)
    {
        if (!domain)
            return;
        const std::string address =
            addressOf("PrivilegedSetUserRoleSetRank", player) + "&newRank=" + std::to_string(player.PersonalServerRank);
        inTurn(player.UserId, [&] { web.post(address, "SetPersonalServerRank").tryAwait(); });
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

    std::string addressOf(const std::string& call, const Player& player) const
    {
        return "https://api." + *domain + "/RoleSets/" + call + "?placeId=" + std::to_string(server.world->PlaceId) +
               "&userId=" + std::to_string(player.UserId);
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
    // A player's rank as the server follows it from the join to the leave, and how often it was changed meanwhile.
    struct Watch {
        Connection rankChanged;
        std::size_t changes = 0;
    };

    void onJoined(const Ref<Player>& player)
    {
        watchRank(player);
        const auto rank = roleSets.lookUp(*player);
        autoSave.countPlayers();
        const auto watch = watches.find(player);
        if (watch == watches.end() || !server.world->players->contains(player)) {
            unwatchRank(player);
            return;
        }

        // A failed lookup leaves the 0 with which a player joins. Writing it could ban one who was promoted meanwhile,
        // and a rank given in the game while the web answered is newer than the web's.
        StartingPlayerRanks[player] = rank.value_or(0);
        if (!rank || watch->second.changes > 0)
            return;
        player->PersonalServerRank = *rank;
        if (*rank <= PRIVILEGE_LEVEL::BANNED)
            removeBanned(player);
    }

    void onLeft(const Ref<Object>& child)
    {
        const auto player = as<Player>(child);
        if (!player)
            return;
        const bool changedInGame = unwatchRank(player) > 0;
        autoSave.countPlayers();
        // A rank given in the game before the web answered is stored too: it is newer than whatever the web holds,
        // and a ban must not be undone by the next join.
        const auto record = StartingPlayerRanks.extract(player);
        if (record ? player->PersonalServerRank != record.mapped() : changedInGame)
            roleSets.store(*player);
    }

    // The server removes a player banned in the game itself: a modified client need not remove its own player.
    void watchRank(const Ref<Player>& player)
    {
        if (watches.contains(player))
            return;
        const auto onChange = [this, weak = std::weak_ptr(player)](int rank) {
            const auto changed = weak.lock();
            const auto watch = changed ? watches.find(changed) : watches.end();
            if (watch == watches.end())
                return;
            ++watch->second.changes;
            if (rank <= PRIVILEGE_LEVEL::BANNED)
                removeBanned(changed);
        };
        watches[player].rankChanged = player->PersonalServerRank.onChange(onChange);
    }

    // How often the rank was changed in the game while it was followed.
    std::size_t unwatchRank(const Ref<Player>& player)
    {
        auto watch = watches.extract(player);
        if (!watch)
            return 0;
        watch.mapped().rankChanged.disconnect();
        return watch.mapped().changes;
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
};

} // namespace
} // namespace quelmar::buildtools

void quelmar::runPersonalServerScript(Server& server, Script& script)
{
    script.keep<buildtools::PersonalServer>(server).start();
}
