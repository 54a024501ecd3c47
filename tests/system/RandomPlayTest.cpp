#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "games/Games.h"
#include "system/RandomPlayer.h"

namespace quelmar::test {
namespace {

constexpr int ACTIONS = 400;

// Set QUELMAR_ROUNDS for a longer run; each round takes new seeds.
unsigned roundCount()
{
    const char* rounds = std::getenv("QUELMAR_ROUNDS");
    return rounds ? static_cast<unsigned>(std::stoul(rounds)) : 1;
}

// Escape works its way back through whatever is open, and then toggles the menu.
void expectMenuToOpenAndClose(Play& play)
{
    constexpr int DEEPEST_NESTING = 8;
    const SettingsHub& menu = play.require<SettingsHub>();
    const auto escapeUntil = [&](bool visible) {
        for (int presses = 0; presses < DEEPEST_NESTING && menu.GetVisibility() != visible; ++presses) {
            play.key(Key::Escape);
            play.wait(0.6);
        }
        EXPECT_EQ(menu.GetVisibility(), visible);
        EXPECT_EQ(play.isOnScreen("PageViewClipper"), visible);
    };
    play.client.screen.resize({1280, 720});
    play.wait(0.6);
    escapeUntil(!menu.GetVisibility());
    escapeUntil(!menu.GetVisibility());
}

class RandomPlay : public testing::TestWithParam<std::tuple<DeviceKind, std::size_t>> {};

// The games differ in their flags: the sample has the current ones on, the empty game none.
TEST_P(RandomPlay, BreaksNothing)
{
    const auto [device, gameIndex] = GetParam();
    const host::Game& game = host::allGames()[gameIndex];
    for (unsigned round = 0; round < roundCount() && !HasFailure(); ++round) {
        SCOPED_TRACE(std::string(game.name) + ", round " + std::to_string(round));
        Play play({.device = device, .flags = {game.flags.begin(), game.flags.end()}, .startsInterface = false});
        game.setUp(play.local);
        play.startInterface();

        RandomPlayer player(play, round * 100 + static_cast<unsigned>(gameIndex) * 10 + static_cast<unsigned>(device));
        for (int action = 0; action < ACTIONS && !HasFailure(); ++action)
            player.act();
        player.letGo();
        expectMenuToOpenAndClose(play);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGameAndDevice, RandomPlay,
                         testing::Combine(testing::Values(DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tablet,
                                                          DeviceKind::Tv),
                                          testing::Range(std::size_t{0}, host::allGames().size())));

} // namespace
} // namespace quelmar::test
