// The stand-in platform: one server and any number of clients in one process, which share one world.
#pragma once

#include "local/Backends.h"
#include "platform/Platform.h"

namespace quelmar::host {

class LocalGame;

inline constexpr std::chrono::nanoseconds FRAME_TIME{16'666'667};

enum class DeviceKind { Desktop, Phone, Tablet, Tv };

Vec2 defaultWindowSize(DeviceKind kind);

struct GameOptions {
    Flags flags;
    std::chrono::seconds localTime{1'800'000'000};
    std::chrono::seconds utcOffset{};
    std::uint64_t seed = 1;
    bool runsInRealTime = false; // the server's work is then timed by the computer's clock
};

struct ClientOptions {
    DeviceKind device = DeviceKind::Desktop;
    std::optional<Vec2> windowSize;   // else the device's own
    std::optional<Platform> platform; // likewise
};

class LocalClient {
public:
    LocalClient(LocalGame& game, const Ref<Player>& player, const ClientOptions& options, TextService& fonts);

    LocalGame& game;
    Backends backends;
    Client client;
};

class LocalGame {
public:
    static constexpr std::int64_t PLACE_ID = 77;
    static constexpr std::int64_t CREATOR_ID = 10;

    explicit LocalGame(GameOptions options);
    ~LocalGame();

    // A player with a character near the camera, and no client.
    Ref<Player> join(const std::string& name, std::int64_t userId);

    // Gives a player a client with its services in place. No script runs until `startInterface`.
    LocalClient& connect(const Ref<Player>& player, const ClientOptions& options, TextService& fonts);

    // The player's client, if there is one, stands still from then on.
    void leave(const Ref<Player>& player);

    // A new tool container, then a new character. A character that dies gets this by itself, a moment later.
    void respawn(const Ref<Player>& player);

    // Lets every player leave, then tells the server.
    void close();

    // Null for a player without a client.
    LocalClient* clientOf(const Ref<Player>& player) const;
    std::vector<LocalClient*> clients() const;

    void step(std::chrono::nanoseconds elapsed = FRAME_TIME);

    // Runs the job on a later frame, as everything does that crosses the network.
    void later(Job job, Seconds delay = 0);

    // The result of `work`, which runs on a later frame and fails the call by raising an error.
    template <class Work>
    auto answerLater(Work work, Seconds delay = 0)
    {
        const Pending<std::invoke_result_t<Work&>> answer;
        const auto settle = [answer, work]() mutable {
            std::string failure;
            try {
                return answer.resolve(work());
            } catch (const Error& error) {
                failure = error.what();
            }
            answer.fail(failure); // outside the catch block, since the caller goes on from here
        };
        later(settle, delay);
        return answer;
    }

    PeerSetup peerSetup();

    // A backend tells of a call whose effect lies outside the interface, such as a sound or an abuse report.
    Event<std::string, List> Called;

    GameOptions options;
    const Ref<World> world;
    Backends backends;
    Server server;

private:
    void respawnLater(const Ref<Player>& player);

    std::vector<std::unique_ptr<LocalClient>> connected;
    std::map<Ref<Player>, int> standingPlaces;
};

} // namespace quelmar::host
