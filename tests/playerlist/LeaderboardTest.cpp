/*
 * Checks the player list's columns, ranking, team headings and events, from single cell texts up
 * to long random play. Statistics, teams and players are changed through Board, and the outcome is
 * read back as lines of text by rows() and columns(), of which rows() also checks that the rows
 * stand without holes. The list adjusts itself step by step instead of starting over, so the order
 * of changes within a test matters: a line often depends on what an earlier change left behind.
 * Some tests also watch the rows' properties, to show that untouched rows are not written.
 */
#include "Modules/PlayerlistModule/Score.h"
#include "playerlist/Board.h"

#include <random>

namespace quelmar::test {
namespace {

class LeaderboardTest : public testing::Test, public Board {
protected:
    LeaderboardTest()
    {
        // The members are initialized before this body runs, so bob and Cid have already joined
        // when list() is first called. OnStatChanged tells only of the local player's statistics:
        // a change to bob's leaves ownChanges as it was.
        list().OnLeaderstatsChanged.connect([this] { ++rebuilds; });
        list().OnStatChanged.connect(
            [this](const std::string& name, const std::string& text) { ownChanges.push_back(name + "=" + text); });
    }

    const Ref<Player> bob = game.join("bob", 11);
    const Ref<Player> cid = game.join("Cid", 12);
    int rebuilds = 0;
    Texts ownChanges;
};

TEST(CellText, GroupsNumbersAndCutsWhatIsTooWide)
{
    // Text that reads as a number is grouped, whether signed, padded, hexadecimal or with an
    // exponent; anything else stays as it is. The cut goes by width and not by length: fourteen
    // narrow letters stay whole, while thirteen wider ones keep nine. It also falls between
    // characters, so that no two-byte letter is split.
    const std::pair<const char*, const char*> cases[]{
        {"999", "999"},
        {"-1000.5", "-1,000.5"},
        {" +100000 ", "100,000"},
        {"0x400", "1,024"},
        {"1.5e3", "1,500"},
        {"1234567890", "1,234,567,890"},
        {"12345678901", "12,345,67..."},
        {"1e14", "1e+14"},
        {"0.00001", "1e-05"},
        {"1000 gold", "1000 gold"},
        {"--1000", "--1000"},
        {"infinity", "infinity"},
        {"0x", "0x"},
        {"", ""},
        {"abcdefghjkmno", "abcdefghj..."},
        {"iiiiiiiiiiiiii", "iiiiiiiiiiiiii"},
        {"ééééééé", "éééé..."},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(playerlist::formatStatString(text), shown) << text;
    EXPECT_EQ(playerlist::formatScore(-HUGE_VAL), "-inf");
}

TEST_F(LeaderboardTest, KeepsTheFirstFourColumnsInTheirOrder)
{
    // This Priority is text and does not count: as the number 9 it would put A behind BGFrame,
    // which has none. B's whole number -1 does count and moves it forward, and IsPrimary puts D
    // before both. An ObjectValue makes no column, and E, the fifth, finds no room.
    addStat(bob, "A", 1, Create<StringValue>({prop::Name = "Priority", prop::Value = "9"}));
    addStat<ObjectValue>(bob, "NoStat", bob);
    addStat<BoolValue>(player, "B", true, Create<IntValue>({prop::Name = "Priority", prop::Value = -1}));
    // The statistic bears the name of a part that each row has anyway, and the two must not be
    // mixed up.
    const auto c = addStat(cid, "BGFrame", 3);
    addStat<StringValue>(player, "D", "2500", Create<Folder>({prop::Name = "IsPrimary"}));
    addStat(bob, "E", 5);
    EXPECT_EQ(columns(), (Texts{"D=2,500", "B=1", "A=-", "BGFrame=-"}));
    EXPECT_EQ(rows(), (Texts{"Ann|2,500|1||", "bob|||1|", "Cid||||3"}));
    // The name takes 170 pixels and each column 77, so four columns make 478.
    EXPECT_EQ(get("PlayerListContainer")->Size, (Dim2{0, 170 + 4 * 77, 0.5, 0}));

    // The freed column stays unused until something makes the list scan a folder again. Adding F
    // does that, and E, which comes first, gets the place.
    c->destroy();
    EXPECT_EQ(rows(), (Texts{"Ann|2,500|1|", "bob|||1", "Cid|||"}));
    addStat(bob, "F", 6); // scans the folder again
    EXPECT_EQ(columns(), (Texts{"D=2,500", "B=1", "A=-", "E=-"}));
    game.leave(bob);
    EXPECT_EQ(rows(), (Texts{"Ann|2,500|1||", "Cid||||"}));
}

TEST_F(LeaderboardTest, RanksNumbersThenTextsThenMissingAndTiesByName)
{
    addStat<StringValue>(bob, "Score", "zebra");
    const auto score = addStat<NumberValue>(cid, "Score", -5.0);
    addStat<StringValue>(game.join("Dee", 13), "Score", "zebra");
    EXPECT_EQ(rows(), (Texts{"Cid|-5", "bob|zebra", "Dee|zebra", "Ann|"}));
    // NaN compares false with everything, which would upset a sort, so it has a fixed place behind
    // even the missing values.
    score->Value = NAN;
    EXPECT_EQ(rows(), (Texts{"bob|zebra", "Dee|zebra", "Ann|", "Cid|nan"}));
}

TEST_F(LeaderboardTest, FiresItsEventsExactlyAsOftenAsPromised)
{
    const auto coins = addStat(player, "Coins", 1); // the folder, then the statistic
    // The exchange reads the count and sets it back to zero for the next step.
    EXPECT_EQ(std::exchange(rebuilds, 0), 2);
    addStat(bob, "Coins", 0);
    const auto wins = addStat(bob, "Wins", 7);
    rebuilds = 0;

    coins->Value = 1200;
    wins->Value = 8;
    EXPECT_EQ(rebuilds, 0);
    // The marker puts Wins before Coins, so bob now leads with 8 although Ann has 1,200 coins.
    Create<Folder>({prop::Name = "IsPrimary", prop::Parent = wins});
    EXPECT_EQ(std::exchange(rebuilds, 0), 2);
    EXPECT_EQ(rows(), (Texts{"bob|8|0", "Ann||1,200", "Cid||"}));

    coins->Parent = nullptr;
    // The statistic has left the tree, so this write must not be reported. The last report is the
    // "-" from its removal, and the column stays because bob still has Coins.
    coins->Value = 5;
    EXPECT_EQ(ownChanges, (Texts{"Coins=1,200", "Coins=-"}));
    EXPECT_EQ(columns(), (Texts{"Wins=-", "Coins=-"}));

    rebuilds = 0;
    bob->findChild("leaderstats")->destroy(); // each statistic, then the folder
    EXPECT_EQ(rebuilds, 3);
    EXPECT_EQ(rows(), (Texts{"Ann", "bob", "Cid"}));
}

TEST_F(LeaderboardTest, FindsWhatGetsItsNameAfterItsParent)
{
    addStat(player, "Coins", 1);
    const auto folder = Create<Folder>({prop::Parent = bob});
    const auto coins = Create<ConstrainedIntValue>({prop::Name = "Coins", prop::Value = 50, prop::Parent = folder});
    folder->Name = "leaderstats";
    addStat(cid, "Unnamed", 4)->Name = "Coins";
    game.join("Dee", 13);
    // The second, empty cell is the column Unnamed, which outlasts the renaming of its only
    // statistic. Bob's 50 shows as 10 because the list reads the constrained value.
    EXPECT_EQ(rows(), (Texts{"bob|10|", "Cid|4|", "Ann|1|", "Dee||"}));
}

TEST_F(LeaderboardTest, GroupsAndSumsTeams)
{
    const auto red = addTeam("Same", "Bright red");
    const auto blue = addTeam("Same", "Bright blue");
    for (const auto& each : {player, bob, cid}) {
        // The ids 10, 11 and 12 give 1,000, 1,100 and 1,200 coins, 3,300 together. Rank is a text,
        // so the heading does not sum it, although it reads as a number.
        addStat(each, "Coins", each->UserId * 100);
        addStat<StringValue>(each, "Rank", "7");
        enlist(each, blue);
    }
    EXPECT_EQ(rows(), (Texts{"Same||", "Same|3,300|", "Cid|1,200|7", "bob|1,100|7", "Ann|1,000|7"}));

    enlist(cid, red);
    game.leave(bob);
    red->Name = "Red";
    EXPECT_EQ(rows(), (Texts{"Red|1,200|", "Cid|1,200|7", "Same|1,000|", "Ann|1,000|7"}));

    red->TeamColor = PaletteColor::named("Bright green");
    EXPECT_EQ(get("ScrollList/Same/Coins")->BackgroundColor, red->TeamColor->color);
    red->Name = "Same";
    blue->destroy();
    // Cid still has the colour that red gave up, and Ann that of the destroyed team. Neither
    // matches a team now, so both count as neutral: 1,200 + 1,000.
    EXPECT_EQ(rows(), (Texts{"Same||", "Neutral|2,200|", "Cid|1,200|7", "Ann|1,000|7"}));

    const auto green = addTeam("Green", "Bright green");
    red->destroy();
    EXPECT_EQ(rows().front(), "Green||");
    green->destroy();
    // With the last team gone the headings go too, the neutral one included.
    EXPECT_EQ(rows(), (Texts{"Cid|1,200|7", "Ann|1,000|7"}));
}

TEST_F(LeaderboardTest, MovesOnlyTheRowsThatChangePlaces)
{
    const auto dee = game.join("Dee", 13);
    addStat(player, "Coins", 40);
    addStat(bob, "Coins", 30);
    addStat(dee, "Coins", 10);
    const auto coins = addStat(cid, "Coins", 20);
    Texts written;
    Connections watches;
    for (const auto& row : scrollList()->children())
        watches += row->PropertyChanged.connect([&, name = row->Name.get()] { written.push_back(name); });
    // Cid goes from 20 to 35 and passes bob's 30. Ann at 40 and Dee at 10 keep their places, so
    // their rows must not be written at all.
    coins->Value = 35;
    EXPECT_THAT(written, testing::ElementsAre("Cid", "bob")); // from the top down
}

// A change of team moves the rows between the player's old place and the new one, each once from the top down, and
// the rows below neither twitch nor lose the scroll position.
TEST(Leaderboard, AChangeOfTeamMovesOnlyTheRowsBetween)
{
    struct Case {
        const char* mover;
        const char* team; // none for neutral
        Texts moved;
    };
    // The list starts as Red, A, B, Blue, C, D, Neutral, E and so on. When B joins Blue, the
    // heading and C each move up one and B takes C's old place, while D stays where it was.
    const Case cases[]{
        {"B", "Blue", {"Blue", "C", "B"}},
        {"C", "Red", {"C", "A", "B", "Blue"}},
        {"D", nullptr, {"Neutral", "D"}},
    };
    for (const auto& [mover, team, moved] : cases) {
        Board board;
        board.list();
        const std::map<std::string, Ref<Team>> teams{{"Red", board.addTeam("Red", "Bright red")},
                                                     {"Blue", board.addTeam("Blue", "Bright blue")}};
        const std::tuple<const char*, int, const char*> players[]{
            {"A", 30, "Red"}, {"B", 20, "Red"}, {"C", 40, "Blue"}, {"D", 10, "Blue"}, {"E", 5, nullptr}};
        std::map<std::string, Ref<Player>> joined;
        for (const auto& [name, coins, side] : players) {
            // The coins differ between these players, so the ids do too, and they stay below the
            // fillers' ids from 100 up.
            joined[name] = board.game.join(name, 20 + coins);
            Board::addStat(joined[name], "Coins", coins);
            if (side)
                Board::enlist(joined[name], teams.at(side));
        }
        Board::addStat(board.player, "Coins", 0);
        for (int filler = 0; filler < 20; ++filler)
            Board::addStat(board.game.join(numberedName("Z", filler), 100 + filler), "Coins", 0);
        // The position is cut to the end of the canvas, so it is read back. The check that follows
        // makes sure that the list is long enough to scroll at all.
        board.scrollList()->CanvasPosition = {0, 10000};
        const Vec2 scrolled = board.scrollList()->CanvasPosition;
        ASSERT_GT(scrolled.Y, 0);

        Texts written;
        Connections watches;
        for (const auto& row : board.scrollList()->children<GuiObject>())
            watches += row->Position.onChange([&, name = row->Name.get()] { written.push_back(name); });
        if (team)
            Board::enlist(joined[mover], teams.at(team));
        else
            joined[mover]->Neutral = true;

        EXPECT_EQ(written, moved) << mover;
        EXPECT_EQ(board.scrollList()->CanvasPosition, scrolled) << mover;
        // Called for the checks inside it; the lines themselves are not needed.
        board.rows();
    }
}

// The list is only ever adjusted, so compare it with one that is worked out from scratch.
TEST(Leaderboard, StaysRightThroughRandomChanges)
{
    Board board;
    board.list();
    // The empty third entry stands for the neutral players, and a new Member's team index of 2
    // points at it.
    const std::array teams{board.addTeam("Red", "Bright red"), board.addTeam("Blue", "Bright blue"), Ref<Team>()};
    struct Member {
        Ref<Player> player;
        Ref<IntValue> coins;
        std::size_t team = 2;
    };
    std::vector<Member> members{{board.player, Board::addStat(board.player, "Coins", 0)}};
    // A fixed seed and plain remainders give the same turns on each run, so a failing turn can be
    // repeated.
    std::mt19937 random(5);

    for (int turn = 0; turn < 300; ++turn) {
        Member& some = members[random() % members.size()];
        // Of ten outcomes two join, one leaves, two change team and five change coins. The local
        // player cannot leave, so for him a 2 falls through to the change of team. Joining and
        // leaving alter the vector, after which the reference must not be used again.
        if (const auto action = random() % 10; action < 2) {
            const auto joiner = board.game.join(numberedName("P", turn), 100 + turn);
            members.push_back({joiner, Board::addStat(joiner, "Coins", static_cast<int>(random() % 5))});
        } else if (action == 2 && some.player != board.player) {
            board.game.leave(some.player);
            members.erase(members.begin() + (&some - members.data()));
        } else if (action < 5) {
            some.team = random() % teams.size();
            some.player->Neutral = true;
            if (teams[some.team])
                Board::enlist(some.player, teams[some.team]);
        } else {
            some.coins->Value = static_cast<std::int64_t>(random() % 5);
        }

        // Negating the coins puts the highest first while names still run upwards among equals.
        std::ranges::sort(members, {},
                          [](const Member& m) { return std::pair(-m.coins->Value, m.player->Name.get()); });
        Texts expected;
        for (std::size_t team = 0; team < teams.size(); ++team) {
            Texts lines;
            std::int64_t sum = 0;
            for (const Member& member : members) {
                if (member.team != team)
                    continue;
                lines.push_back(member.player->Name.get() + "|" + std::to_string(member.coins->Value));
                sum += member.coins->Value;
            }
            const std::string name = teams[team] ? teams[team]->Name.get() : "Neutral";
            // A team keeps its heading without members, with no sum, but the neutral heading
            // appears only when somebody stands under it.
            if (teams[team] || !lines.empty())
                expected.push_back(name + "|" + (lines.empty() ? "" : std::to_string(sum)));
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
        ASSERT_EQ(board.rows(), expected) << "turn " << turn;
    }
}

} // namespace
} // namespace quelmar::test
