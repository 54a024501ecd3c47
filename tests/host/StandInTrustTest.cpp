#include "local/LocalPersonalServer.h"
#include "platform/services/PersonalServer.h"
#include "platform/services/WebApi.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

// The error that the call raised on that client, or nothing when it went through.
std::optional<std::string> failureOf(Seat& seat, const std::function<void()>& call)
{
    // The error is caught inside the callback and carried out through this variable, so it never
    // has to pass through finish.
    std::optional<std::string> failure;
    seat.finish([&] {
        try {
            call();
        } catch (const Error& error) {
            failure = error.what();
        }
    });
    return failure;
}

TEST(StandIn, OnlyTheServerStoresARankAndAGuestIsNoServer)
{
    Play play(BARE);
    Seat guest(play, "Guest", 0, BARE);
    auto& storedRanks = play.game.backends.get<host::LocalPlace>().storedRanks;
    const auto store = [](Peer& peer, int rank) {
        return [&peer, rank] {
            peer.services.get<WebApi>()
                .post("RoleSets/PrivilegedSetUserRoleSetRank?placeId=77&userId=12&newRank=" + std::to_string(rank),
                      "SetPersonalServerRank")
                .await();
        };
    };
    for (Seat* seat : {static_cast<Seat*>(&play), &guest})
        EXPECT_EQ(failureOf(*seat, store(seat->client, 255)), "HTTP 403 (Forbidden)") << seat->player->Name.get();
    // Looked up with contains, because the index operator would itself add an entry for 12.
    EXPECT_FALSE(storedRanks.contains(12));

    play.runOnServer(store(play.server, 128));
    play.wait(0.2);
    EXPECT_EQ(storedRanks[12], 128);
}

TEST(StandIn, AClientRemovesOnlyItsOwnPlayer)
{
    Play play(BARE);
    Seat bob(play, "Bob", 11, BARE);
    const auto remove = [](Seat& seat, const Ref<Player>& player) {
        return [&seat, player] { seat.client.services.get<PlayerRemoval>().remove(player, "Gone"); };
    };
    // True here means that an error came back: Bob may not remove another player.
    EXPECT_TRUE(failureOf(bob, remove(bob, play.player)));
    play.step(2);
    EXPECT_TRUE(play.world->players->contains(play.player));
    EXPECT_THAT(play.calls("RemovePlayer"), testing::IsEmpty());

    EXPECT_FALSE(failureOf(bob, remove(bob, bob.player)));
    play.step(2);
    EXPECT_FALSE(play.world->players->contains(bob.player));

    play.runOnServer([&] { play.server.services.get<PlayerRemoval>().remove(play.player, "Gone"); });
    play.step(2);
    EXPECT_FALSE(play.world->players->contains(play.player));
}

} // namespace
} // namespace quelmar::test
