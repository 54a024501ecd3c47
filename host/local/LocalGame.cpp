/*
 * Runs the server and its clients over one world, and looks after each player's figure from
 * joining to leaving. A player joins first and gets a standing place and a figure; connecting a
 * client comes after that, as its camera follows the figure. Each step gives the server its turn
 * and then the clients whose players are still present. Delayed work, including respawns and
 * answers to clients, goes through the server's tasks.
 */
#include "local/LocalGame.h"

#include "Quelmar.h"
#include "local/Figure.h"
#include "local/ServerMeter.h"
#include "local/Wiring.h"

namespace quelmar::host {
namespace {

struct DeviceProfile {
    Device device;
    Vec2 windowSize;
};

// Indexed by the value of `DeviceKind`, so the rows must keep the order of that enum. Phone is 1
// and gets the touch device with a 667 by 375 window.
constexpr std::array<DeviceProfile, 4> PROFILES{{
    {{.platform = Platform::Windows}, {1280, 720}},
    {{.platform = Platform::Android, .hasTouch = true, .hasMouse = false, .hasKeyboard = false}, {667, 375}},
    {{.platform = Platform::IOS, .hasTouch = true, .hasMouse = false, .hasKeyboard = false}, {1024, 768}},
    {{.platform = Platform::XboxOne, .hasMouse = false, .hasKeyboard = false}, {1920, 1080}},
}};

constexpr Seconds RESPAWN_DELAY = 2;
constexpr Vec3 CAMERA_POSITION{0, 11, 20};
constexpr Vec3 CAMERA_FOCUS{0, 4, 0};

Device deviceFor(const ClientOptions& options)
{
    Device device = PROFILES.at(static_cast<std::size_t>(options.device)).device;
    // Only the platform is replaced. A phone told to be Windows still has touch and no mouse.
    device.platform = options.platform.value_or(device.platform);
    return device;
}

Ref<World> makeWorld()
{
    auto world = World::make();
    world->PlaceId = LocalGame::PLACE_ID;
    world->CreatorId = LocalGame::CREATOR_ID;
    world->Running = true;
    return world;
}

} // namespace

Vec2 defaultWindowSize(DeviceKind kind)
{
    return PROFILES.at(static_cast<std::size_t>(kind)).windowSize;
}

LocalClient::LocalClient(LocalGame& game, const Ref<Player>& player, const ClientOptions& options, TextService& fonts)
    : game(game),
      client(game.peerSetup(),
             {player, deviceFor(options), options.windowSize.value_or(defaultWindowSize(options.device)), fonts})
{
    client.camera->Placement = Pose::lookingAt(CAMERA_POSITION, CAMERA_FOCUS);
    client.camera->Focus = CAMERA_FOCUS;
    client.camera->Subject = Vitals::of(player->Character.get());
    if (options.device == DeviceKind::Tv) {
        client.router.setGamepadConnected(InputType::Gamepad1, true);
        client.input.LastInputType = InputType::Gamepad1;
    }
}

// The server's setup reads the options and the world, so both must stay declared before `server`
// in the class.
LocalGame::LocalGame(GameOptions gameOptions) : options(std::move(gameOptions)), world(makeWorld()), server(peerSetup())
{
    wireServer(*this);
}

LocalGame::~LocalGame()
{
    // Tasks stop first, because waiting jobs hold bare pointers to this game. The clients go next,
    // newest first, while the server and the world they refer to still exist.
    server.tasks.shutDown();
    for (const auto& local : connected)
        local->client.tasks.shutDown();
    Called.disconnectAll();
    while (!connected.empty())
        connected.pop_back();
    world->destroy();
}

Ref<Player> LocalGame::join(const std::string& name, std::int64_t userId)
{
    auto player = Create<Player>({prop::Name = name, prop::UserId = userId});
    // With n places given out, n + 1 slots hold at least one free, so the search below always
    // finds one. If 0 and 2 are taken, the slots are taken, free, taken, and the newcomer gets 1.
    // Places beyond the slots can be skipped, as a lower one is then free.
    std::vector<bool> taken(standingPlaces.size() + 1);
    for (const auto& [other, place] : standingPlaces) {
        if (place < std::ssize(taken))
            taken[static_cast<std::size_t>(place)] = true;
    }
    standingPlaces[player] = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    // `respawn` ignores players who are not in the world and reads the standing place, so both
    // must be set before it is called.
    world->players->add(player);
    respawn(player);
    return player;
}

LocalClient& LocalGame::connect(const Ref<Player>& player, const ClientOptions& clientOptions, TextService& fonts)
{
    // Each client has its own allocation, so the returned reference stays valid when more clients
    // connect and the vector grows.
    LocalClient& local = *connected.emplace_back(std::make_unique<LocalClient>(*this, player, clientOptions, fonts));
    wireClient(local);
    return local;
}

void LocalGame::leave(const Ref<Player>& player)
{
    const Ref<Player> leaver = player; // NOLINT: the caller's reference may not survive the handlers
    const Ref<Model> character = leaver->Character;
    world->players->remove(leaver);
    standingPlaces.erase(leaver);
    if (character)
        character->destroy();
}

void LocalGame::respawn(const Ref<Player>& player)
{
    // A respawn may still be waiting when its player leaves. Without this check it would build a
    // figure for someone who is gone, and the lookup below would enter the player among the
    // standing places again.
    if (!world->players->contains(player))
        return;
    if (const Ref<Model> old = player->Character)
        old->destroy();
    if (const auto old = player->tools())
        old->destroy();

    Create<ToolContainer>({prop::Parent = player});
    const auto character = makeFigure(player->Name, standingPlace(standingPlaces[player]));
    character->Parent = world->workspace;
    // The camera followed the old figure, so it is pointed at the new one. On joining there is no
    // client yet, and the constructor of `LocalClient` does this instead.
    if (LocalClient* local = clientOf(player))
        local->client.camera->Subject = Vitals::of(character);
    Task::outside([&] { Vitals::of(character)->Died.connect([this, player] { respawnLater(player); }); });
    player->Character = character;
}

void LocalGame::respawnLater(const Ref<Player>& player)
{
    // Remembers which figure died. If the player has been given another one during the delay, the
    // comparison fails and that figure is left alone.
    const auto respawnIfStillDead = [this, player, dead = player->Character.get()] {
        if (player->Character == dead)
            respawn(player);
    };
    later(respawnIfStillDead, RESPAWN_DELAY);
}

void LocalGame::close()
{
    for (const auto& player : world->players->all())
        leave(player);
    server.Closing.fire();
}

LocalClient* LocalGame::clientOf(const Ref<Player>& player) const
{
    // Clients stay in the list after their player has left, so the world is asked as well. This is
    // what makes such a client count as absent.
    for (const auto& local : connected) {
        if (local->client.localPlayer == player && world->players->contains(player))
            return local.get();
    }
    return nullptr;
}

std::vector<LocalClient*> LocalGame::clients() const
{
    std::vector<LocalClient*> present;
    for (const auto& local : connected) {
        if (world->players->contains(local->client.localPlayer))
            present.push_back(local.get());
    }
    return present;
}

void LocalGame::step(std::chrono::nanoseconds elapsed)
{
    backends.get<ServerMeter>().stepServer(elapsed);
    // The loop runs over a list made beforehand, so a script may connect a client during the step.
    // The new one has its first step on the next frame.
    for (LocalClient* local : clients())
        local->client.step(elapsed);
}

void LocalGame::later(Job job, Seconds delay)
{
    Task::outside([&] { server.tasks.delay(delay, std::move(job)); });
}

PeerSetup LocalGame::peerSetup()
{
    // Each call uses up a seed, so peers do not share one: starting from 1, the server gets 1 and
    // the next setup gets 2.
    return {world, builtInComponents(), options.flags, options.localTime, options.utcOffset, options.seed++};
}

} // namespace quelmar::host
