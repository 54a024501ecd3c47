/*
 * Checks the television interface: on which platforms it is on, which player statistic it shows
 * and where that stands. TopStatTest fills a leaderstats folder and hangs it under the player,
 * where the top statistic finds it.
 */
#include "Modules/TenFootInterface/TenFootInterface.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

class TopStatTest : public testing::Test {
protected:
    Ref<IntValue> addStat(const std::string& name, int value) const
    {
        return Create<IntValue>({prop::Name = name, prop::Value = value, prop::Parent = stats});
    }

    std::string shown() const { return play.text("StatName") + play.text("StatValue"); }

    Play play{{.device = DeviceKind::Tv, .startsInterface = false}};
    TenFootInterface& tenFoot = play.require<TenFootInterface>();
    // Its first child is a folder, which holds no value, so the top statistic has to skip it to
    // reach the first IntValue.
    Ref<Folder> stats = Create<Folder>({prop::Name = "leaderstats", Create<Folder>()});
};

TEST(TenFootInterface, IsOnForTelevisionPlatformsOnly)
{
    for (const auto& [platform, enabled] : {std::pair{Platform::Windows, false},
                                            {Platform::Android, false},
                                            {Platform::AndroidTV, true},
                                            {Platform::SteamOS, true}}) {
        Play play({.platform = platform, .startsInterface = false});
        EXPECT_EQ(play.require<TenFootInterface>().IsEnabled(), enabled);
    }
}

TEST_F(TopStatTest, FollowsTheFirstSupportedValueAndThenTheNext)
{
    TopStat* topStat = nullptr;
    play.run([&] { topStat = &tenFoot.SetupTopStat(); });
    topStat->SetTopStatEnabled(false);
    const auto coins = addStat("Coins", 3);
    const auto wins = addStat("Wins", 1);
    stats->Parent = play.player;
    coins->Value = 4;
    EXPECT_EQ(shown(), "");

    topStat->SetTopStatEnabled(true);
    // Enabling shows the present value: the change from 3 to 4 came while the display was off.
    EXPECT_EQ(shown(), " Coins:4");
    coins->destroy();
    EXPECT_EQ(shown(), " Wins:1");
    wins->destroy();
    EXPECT_EQ(shown(), "");
}

TEST_F(TopStatTest, TakesTheHealthBarsPlaceWhileThatIsHidden)
{
    addStat("Coins", 3);
    stats->Parent = play.player;
    play.run([&] {
        tenFoot.CreateHealthBar();
        tenFoot.SetupTopStat();
    });
    // Read anew at each call, since the offset follows the health bar's visibility: 54 with the
    // bar visible, 0 in its place.
    const auto top = [&] { return play.get("TopRightContainer/OneStatFrame")->Position->Y.Offset; };

    EXPECT_EQ(top(), 54);
    play.get("HealthContainer")->Visible = false;
    EXPECT_EQ(top(), 0);
    play.get("HealthContainer")->Visible = true;
    EXPECT_EQ(top(), 54);
}

} // namespace
} // namespace quelmar::test
