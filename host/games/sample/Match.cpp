/*
 * Fills the match with players, teams and starting statistics, then lets a server script award
 * points at random. One generator, seeded from the game's options, draws the starting values and
 * is then copied into the script, which carries on the same sequence.
 */
#include "games/sample/Sample.h"

#include "common/Leaderstats.h"
#include "local/steps/GameSteps.h"

#include <random>

namespace quelmar::host::sample {
namespace {

constexpr Seconds SCORING_PERIOD = 1.5;
constexpr unsigned MOST_POINTS = 40;
constexpr unsigned POINTS_FOR_A_FLAG = 34;

constexpr std::string_view LINE_UP[]{
    "join Bob 11",
    "join Cleo 12",
    "join Dmitri 13",
    "join Esme 14",
    "join Farid 15",
    "team Foxes Ann Cleo Esme",
    "team Herons Bob Dmitri Farid",
};

void addTo(const Player& player, std::string_view statistic, std::int64_t amount)
{
    const auto folder = player.findChild(LEADERSTATS);
    // Stops at INT64_MAX: a counter 3 below it gains 3, even if the amount is 34. The maximum with
    // 0 keeps the subtraction from overflowing when the counter is negative. A player without the
    // folder or the counter gains nothing.
    if (const auto counter = folder ? folder->findChild<IntValue>(statistic) : nullptr)
        counter->Value = counter->Value + std::min(amount, INT64_MAX - std::max<std::int64_t>(counter->Value, 0));
}

void keepScoring(Server& server, std::minstd_rand random)
{
    while (true) {
        server.tasks.wait(SCORING_PERIOD);
        const auto players = server.world->players->all();
        // Ends the script for good once nobody is left; a remainder by a size of 0 would be
        // undefined.
        if (players.empty())
            return;
        const Player& scorer = *players[random() % players.size()];
        const auto points = static_cast<unsigned>(random() % MOST_POINTS + 1);
        addTo(scorer, "Score", points);
        if (points >= POINTS_FOR_A_FLAG) {
            addTo(scorer, "Flags", 1);
            server.log.print(scorer.Name.get() + " has captured a flag");
        }
    }
}

} // namespace

void addMatch(LocalClient& local)
{
    Server& server = local.game.server;
    std::minstd_rand random(local.game.options.seed);
    // Joins come before teams, since the team steps name players who must already be there.
    for (const std::string_view step : LINE_UP)
        runGameStep(local, step);
    for (const auto& player : server.world->players->all()) {
        runGameStep(local, "stat " + player->Name.get() + " Score " + std::to_string(random() % 200));
        runGameStep(local, "stat " + player->Name.get() + " Flags " + std::to_string(random() % 4));
    }
    server.runScript("Match", server.scriptFolder, [&server, random](Script&) { keepScoring(server, random); });
}

} // namespace quelmar::host::sample
