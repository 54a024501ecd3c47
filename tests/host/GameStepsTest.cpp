/*
 * Drives a running world through text commands and checks what each one leaves behind in the
 * players, teams, tools and hooks. Every test gets its own bare session with one player, Ann,
 * already in it. Steps go in through one helper and results are read straight from the world, so
 * later steps in a test build on earlier ones.
 */
#include "local/steps/GameSteps.h"

#include "support/Play.h"

namespace quelmar::test {
namespace {

class GameSteps : public testing::Test {
protected:
    // Runs the lines in order; a line that throws ends the call, and those after it do not run.
    void run(std::initializer_list<std::string_view> lines)
    {
        for (const std::string_view line : lines)
            host::runGameStep(play.local, line);
    }

    Play play{BARE};
};

TEST_F(GameSteps, PlayersJoinTeamsOfDistinctColoursAndLeave)
{
    run({"join \"Bob B\" 11", "team Red Ann \"Bob B\"", "team Blue Ann"});
    const auto bob = play.world->players->withUserId(11);
    EXPECT_FALSE(bob->Neutral);
    EXPECT_TRUE(bob->TeamColor == play.world->teams->findChild<Team>("Red")->TeamColor);
    EXPECT_TRUE(play.player->TeamColor == play.world->teams->findChild<Team>("Blue")->TeamColor);
    EXPECT_FALSE(play.player->TeamColor == bob->TeamColor);

    run({"leave \"Bob B\""});
    EXPECT_FALSE(play.world->players->contains(bob));
}

TEST_F(GameSteps, AStatisticIsKeptWhileItCanHoldTheValue)
{
    run({"stat Ann Score 5"});
    const auto score = play.player->findDescendant<IntValue>("Score");
    // The handle taken before this step must read 9 after it, which shows that the same object was
    // updated, not replaced.
    run({"stat Ann Score 9"});
    EXPECT_EQ(score->Value, 9);

    run({"stat Ann Score \"a lot\""});
    EXPECT_EQ(play.player->findDescendant<StringValue>("Score")->Value, "a lot");
    // A count of one shows that the text value took the number's place instead of standing beside
    // it.
    EXPECT_EQ(play.player->findChild("leaderstats")->childCount(), 1U);
}

TEST_F(GameSteps, AnEquippedToolCanBeTakenAndHealthSet)
{
    run({"tool Sword", "health 35.5"});
    const auto sword = play.player->tools()->findChild<Tool>("Sword");
    // Moves the tool to the character, so the removal has to look beyond the player's tools.
    sword->Parent = play.player->Character.get();
    run({"untool Sword"});
    EXPECT_TRUE(sword->isDestroyed());
    EXPECT_EQ(Vitals::of(play.player->Character.get())->Health, 35.5);
}

TEST_F(GameSteps, AHookGetsGuiValues)
{
    Value received;
    play.client.hooks.registerSetter("Hook", [&](const Value& value) { received = value; });
    // An object with one type key, such as rgb, arrives as that typed value.
    run({R"(core Hook {"Color": {"rgb": [255, 0, 0]}, "At": {"dim2": [1, 2, 3, 4]}, "Font": {"font": "Arial"}})"});
    EXPECT_EQ(received["Color"].as<Color>(), Color::rgb(255, 0, 0));
    EXPECT_EQ(received["At"].as<Dim2>(), Dim2(1, 2, 3, 4));
    EXPECT_EQ(received["Font"].as<Font>(), Font::Arial);
}

TEST_F(GameSteps, ABadStepIsRefusedAndChangesNothing)
{
    const std::string deep = "core Hook " + std::string(100'000, '[');
    const std::string_view lines[]{"join Bob",           "join Bob 1.5",
                                   "leave Bob",          "team Red Ann Bob",
                                   "stat Ann Score [1]", "stat Ann Score {",
                                   "untool Sword",       R"(core Hook {"rgb": [1]})",
                                   "key Escape",         deep};
    for (const std::string_view line : lines)
        EXPECT_THROW(run({line}), host::StepError) << line.substr(0, 40);
    // Checked after all the refusals: "team Red Ann Bob" names a real player before the unknown
    // one, yet must leave no team.
    EXPECT_EQ(play.world->players->all().size(), 1U);
    EXPECT_EQ(play.world->teams->childCount(), 0U);
    EXPECT_EQ(play.player->findChild("leaderstats"), nullptr);
}

} // namespace
} // namespace quelmar::test
