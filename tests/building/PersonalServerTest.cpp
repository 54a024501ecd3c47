/*
 * Runs the personal server script against a local web and checks how it looks up, applies and
 * stores player ranks and when it saves the place. A rank goes from the web to the joining player,
 * may change in the game and goes back when the player leaves or is banned, or when the game
 * closes; one that the web refuses is kept on the server and tried again. The tests set answers,
 * delays and the clock, so the order of their lines decides which calls overlap.
 */
#include "CoreScripts/BuildToolsScripts/BuildToolsScripts.h"
#include "local/LocalPersonalServer.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

class PersonalServer : public Table {
public:
    explicit PersonalServer(const Scenario& scenario = BARE) : Table(scenario) {}

    void start()
    {
        server.startScript(PERSONAL_SERVER_SCRIPT, server.scriptFolder);
        wait(0.3);
    }

    // The wait lets a quick lookup answer before the player is used. Tests that need the lookup
    // pending call game.join themselves.
    Ref<Player> join(std::int64_t userId)
    {
        auto player = game.join("Player" + std::to_string(userId), userId);
        wait(0.1);
        return player;
    }

    void edit(int count, const Ref<Object>& parent = nullptr)
    {
        // Builds the tree apart and hangs it in at the end. The root counts as one, so 300 gives a
        // root and 299 children, and 1 the root alone.
        const auto tree = Create<Folder>();
        while (--count > 0)
            Create<Folder>({prop::Parent = tree});
        tree->Parent = parent ? parent : world->workspace;
    }

    // Returns the number of saves since the start, not just those of these minutes; with 0 it
    // counts without moving the clock.
    std::size_t savesAfter(int minutes)
    {
        for (; minutes > 0; --minutes)
            game.step(std::chrono::minutes(1));
        return requests("AutoSave").size();
    }

    // A reference to what the web holds: a test plants a rank here before a join and reads here
    // what was stored.
    std::map<std::int64_t, int>& storedRanks = game.backends.get<host::LocalPlace>().storedRanks;
};

TEST(PersonalServerScript, LoadsRanksAndStoresThoseThatChanged)
{
    PersonalServer place;
    place.world->Running = false;
    place.storedRanks[11] = 128;
    const auto early = place.game.join("Early", 11);
    place.start();
    EXPECT_TRUE(place.world->Running && !place.world->workspace->findChild("PSVariable")->Saved);
    EXPECT_EQ(early->PersonalServerRank, 128);
    EXPECT_EQ(place.requests().at(0).url,
              "https://api.quelmar.example/RoleSets/GetRoleSetForUser?placeId=77&userId=11");

    // This player leaves with the rank that the lookup gave, so nothing is stored for 12.
    place.game.leave(place.join(12));
    early->PersonalServerRank = 240;
    place.game.close();
    place.wait(0.1);

    const auto stores = place.requests("PrivilegedSetUserRoleSetRank");
    ASSERT_EQ(stores.size(), 1U);
    EXPECT_THAT(stores[0].url, testing::EndsWith("?placeId=77&userId=11&newRank=240"));
    EXPECT_EQ(stores[0].body, "SetPersonalServerRank");
    EXPECT_EQ(place.storedRanks[11], 240);
}

TEST(PersonalServerScript, RemovesTheBannedButNobodyWhoseLookupFailed)
{
    PersonalServer place;
    place.start();
    place.storedRanks[11] = 0;
    EXPECT_FALSE(place.world->players->contains(place.join(11)));

    // Answers that give no usable rank: a failed request, broken JSON, wrong shapes and types, and
    // numbers that are not whole or lie outside 0 to 255. Cutting 0.5 down to 0 would ban the
    // player, so fractions have to count as failures.
    const std::optional<std::string> failures[]{
        std::nullopt,
        "{",
        "[]",
        R"({"data":3})",
        R"({"data":{"Rank":"255"}})",
        R"({"data":{"Rank":256}})",
        R"({"data":{"Rank":-1}})",
        R"({"data":{"Rank":0.5}})",
        R"({"data":{"Rank":127.5}})",
    };
    for (const auto& answer : failures) {
        place.web.answer("GetRoleSetForUser", answer);
        const auto player = place.join(12);
        EXPECT_TRUE(place.world->players->contains(player) && player->PersonalServerRank == 0) << answer.value_or("");
        player->PersonalServerRank = 10;
        place.game.leave(player);
        place.wait(0.1); // stored, so that the next join looks it up
    }
    EXPECT_EQ(place.requests("newRank=10").size(), std::size(failures));
}

TEST(PersonalServerScript, RemovesThoseBannedInTheGameWithoutTheirClient)
{
    PersonalServer place;
    place.start();
    const auto player = place.join(11);
    ASSERT_EQ(player->PersonalServerRank, 10);
    player->PersonalServerRank = 0;
    place.wait(0.1);
    EXPECT_FALSE(place.world->players->contains(player));
    EXPECT_THAT(place.calls("RemovePlayer"), testing::ElementsAre(List{player, "You're banned from this PBS"}));
}

TEST(PersonalServerScript, ARankGivenInTheGameOutlivesALateLookup)
{
    PersonalServer place;
    place.storedRanks[11] = 128;
    place.storedRanks[12] = 0;
    // With 2 seconds for each lookup and 12 waiting for 13, the answer for 12 comes only about 4
    // seconds in. Both new ranks are given well before that, and the 0 that the web still holds
    // must then ban nobody.
    place.web.latency = 2;
    place.game.join("First", 13);
    const auto banned = place.game.join("Banned", 12); // looked up after the first
    place.start();
    const auto promoted = place.game.join("Promoted", 11);
    place.wait(0.5);
    promoted->PersonalServerRank = 240;
    banned->PersonalServerRank = 10;
    place.wait(5);
    EXPECT_EQ(promoted->PersonalServerRank, 240);
    EXPECT_TRUE(place.world->players->contains(banned));
    EXPECT_EQ(banned->PersonalServerRank, 10);

    place.game.leave(promoted);
    place.wait(3);
    EXPECT_EQ(place.storedRanks[11], 240);
}

TEST(PersonalServerScript, StoresARankGivenBeforeTheLookupAnsweredWhenThePlayerLeavesFirst)
{
    PersonalServer place;
    place.storedRanks[11] = 128;
    place.storedRanks[12] = 128;
    place.start();
    place.web.latency = 2;
    const auto banned = place.game.join("Banned", 11);
    const auto promoted = place.game.join("Promoted", 12);
    place.wait(0.5);
    // A player stands at 0 until the lookup answers, so going by way of 10 makes the ban a real
    // change of value.
    banned->PersonalServerRank = 10;
    banned->PersonalServerRank = 0; // the ban removes the player at once
    promoted->PersonalServerRank = 240;
    place.game.leave(promoted);
    place.wait(0.1);
    EXPECT_FALSE(place.world->players->contains(banned));

    // Comes back while the ban's store may still be on its way and the web may still say 128; the
    // ban has to hold from what the server remembers.
    const auto back = place.game.join("Banned", 11);
    place.wait(8);
    EXPECT_EQ(place.storedRanks[11], 0);
    EXPECT_EQ(place.storedRanks[12], 240);
    EXPECT_FALSE(place.world->players->contains(back));
    EXPECT_EQ(back->PersonalServerRank, 0);
}

TEST(PersonalServerScript, StoresOnePlayersRanksInTheOrderTheyWereGiven)
{
    PersonalServer place;
    place.start();
    auto player = place.join(11);
    player->PersonalServerRank = 240;
    place.web.latency = 5; // this store is slow, the next quick
    place.game.leave(player);
    place.wait(0.1);
    place.web.latency = 0.05;

    // Only 0.1 of the 5 seconds that the store needs have passed, so a lookup could not yet tell
    // 240.
    player = place.join(11);
    place.wait(5);
    EXPECT_EQ(player->PersonalServerRank, 240); // the rank that the web has not yet taken
    player->PersonalServerRank = 128;
    place.game.leave(player);
    place.wait(1);
    EXPECT_EQ(place.storedRanks[11], 128);
    EXPECT_EQ(place.requests("newRank=").size(), 2U);
}

TEST(PersonalServerScript, ABanGivenWhileTheLookupIsPendingHolds)
{
    PersonalServer place;
    place.storedRanks[11] = 128;
    place.start();
    place.web.latency = 2;
    const auto banned = place.game.join("Banned", 11);
    place.wait(0.5);
    // Writes 0 over 0: the value does not change, yet the assignment itself has to count as a ban,
    // or the late 128 would be applied.
    place.runOnServer([&] { banned->PersonalServerRank = 0; }); // the rank that it waits at
    place.wait(0.1);
    EXPECT_FALSE(place.world->players->contains(banned));
    place.wait(5);
    EXPECT_EQ(banned->PersonalServerRank, 0);
    EXPECT_EQ(place.storedRanks[11], 0);
    EXPECT_EQ(place.calls("RemovePlayer").size(), 1U);
}

// The 0 at which a failed lookup leaves a player is not the web's: a ban given afterwards still has to be stored.
TEST(PersonalServerScript, ABanGivenAfterAFailedLookupIsStored)
{
    // The first case writes 0 over 0, the second really changes the value; both must reach the
    // web.
    const std::vector<int> givens[]{{0}, {10, 0}};
    for (const auto& given : givens) {
        PersonalServer place;
        place.storedRanks[11] = 128;
        place.start();
        place.web.answer("GetRoleSetForUser", std::nullopt);
        const auto banned = place.join(11);
        ASSERT_TRUE(place.world->players->contains(banned) && banned->PersonalServerRank == 0);
        for (const int rank : given)
            place.runOnServer([&] { banned->PersonalServerRank = rank; });
        place.wait(0.5);
        EXPECT_FALSE(place.world->players->contains(banned));
        EXPECT_EQ(place.storedRanks[11], 0) << given.size();

        place.web.forget("GetRoleSetForUser");
        const auto back = place.join(11);
        EXPECT_FALSE(place.world->players->contains(back)) << given.size();
    }
}

// A game script that hears of the join before this server does gives its rank before the lookup is even sent, or
// before the rank kept from the last stay is given back.
TEST(PersonalServerScript, ARankGivenAsThePlayerJoinsOutlivesTheLookupAndAKeptRank)
{
    const auto stores = "PrivilegedSetUserRoleSetRank";
    for (const bool kept : {false, true}) {
        for (const int given : {0, 240}) {
            PersonalServer place;
            place.storedRanks[11] = 128;
            bool giving = false;
            // Connected before the script starts, so this handler hears a join first. It stays
            // idle until giving is set, or it would also touch the join that prepares the kept
            // rank.
            place.world->players->PlayerAdded.connect([&](const Ref<Player>& player) {
                if (giving)
                    player->PersonalServerRank = given;
            });
            place.start();
            if (kept) { // the web has not taken the rank of the last stay
                place.web.answer(stores, std::nullopt);
                const auto before = place.join(11);
                before->PersonalServerRank = 200;
                place.game.leave(before);
                place.wait(0.5);
            }

            giving = true;
            const auto player = place.join(11);
            place.wait(0.5);
            EXPECT_EQ(player->PersonalServerRank, given) << kept;
            EXPECT_EQ(place.world->players->contains(player), given > 0) << kept;
            // Rank 0 has removed the player already, while 240 needs the player to leave before it
            // is stored.
            if (given > 0)
                place.game.leave(player);
            place.web.forget(stores);
            // A refused store is tried again after about a minute. With kept, 200 was refused
            // first, and the web must still end with the given rank.
            place.wait(61);
            EXPECT_EQ(place.storedRanks[11], given) << kept;
        }
    }
}

// The web takes a call and never answers it: after a while it counts as failed, and what waits behind it goes on.
TEST(PersonalServerScript, ALookupOrAStoreThatNeverAnswersHoldsNothingUpForLong)
{
    constexpr Seconds NEVER = 1000;
    PersonalServer place;
    place.storedRanks[11] = 128;
    place.storedRanks[12] = 128;
    place.storedRanks[13] = 128;
    place.start();
    // The delay is fixed as a call is sent: the three lookups hang, while what is sent after the
    // change to 0.05 is quick.
    place.web.latency = NEVER;
    auto promoted = place.game.join("Promoted", 11);
    auto passing = place.game.join("Passing", 12);
    const auto staying = place.game.join("Staying", 13);
    place.wait(0.1);
    place.web.latency = 0.05;
    promoted->PersonalServerRank = 240;
    place.game.leave(promoted);
    place.game.leave(passing);
    passing = place.game.join("Passing", 12);
    // Longer than the time after which a call is given up. Then the store for 11 goes out, the
    // second lookup for 12 brings 128, and 13, whose lookup failed, stays in the game at 0.
    place.wait(61);
    EXPECT_EQ(place.storedRanks[11], 240);
    EXPECT_EQ(passing->PersonalServerRank, 128);
    EXPECT_TRUE(place.world->players->contains(staying) && staying->PersonalServerRank == 0);

    place.web.latency = NEVER; // this store is given up, tried again and taken
    passing->PersonalServerRank = 10;
    place.game.leave(passing);
    place.wait(0.1);
    place.web.latency = 0.05;
    // About a minute until the hanging store is given up and another until it is tried again, with
    // 5 seconds to spare.
    place.wait(125);
    EXPECT_EQ(place.storedRanks[12], 10);
    passing = place.join(12);
    EXPECT_EQ(passing->PersonalServerRank, 10);

    place.wait(NEVER); // the answers that were given up on change nothing
    EXPECT_EQ(passing->PersonalServerRank, 10);
    EXPECT_TRUE(place.world->players->contains(staying) && staying->PersonalServerRank == 0);
    EXPECT_EQ(place.storedRanks[11], 240);
    EXPECT_EQ(place.requests("newRank=").size(), 3U);
}

TEST(PersonalServerScript, KeepsARankWhoseStoreFailedUntilTheWebTakesIt)
{
    const auto stores = "PrivilegedSetUserRoleSetRank";
    PersonalServer place;
    place.storedRanks[11] = 128;
    place.start();
    const auto player = place.join(11);
    place.web.answer(stores, std::nullopt);
    player->PersonalServerRank = 0;
    place.wait(0.5);

    const auto back = place.join(11); // before the store is tried again, and after it has failed twice
    EXPECT_FALSE(place.world->players->contains(back));
    place.wait(61);
    // The first store and one more try; the join in between sent no store of its own.
    EXPECT_EQ(place.requests(stores).size(), 2U);
    const auto again = place.join(11);
    EXPECT_FALSE(place.world->players->contains(again));
    EXPECT_EQ(again->PersonalServerRank, 0);
    EXPECT_EQ(place.storedRanks[11], 128);

    place.web.forget(stores);
    place.wait(61);
    EXPECT_EQ(place.storedRanks[11], 0);
    place.wait(600); // stored once, and not again
    EXPECT_EQ(place.requests(stores).size(), 3U);
    EXPECT_FALSE(place.world->players->contains(place.join(11)));
    // Four joins but two lookups, for the first and the last. The two between were given the kept
    // 0.
    EXPECT_EQ(place.requests("GetRoleSetForUser").size(), 2U);
}

// A newer rank given while an older one waits to be tried again, or is being tried again, is the one that the web
// is left with.
TEST(PersonalServerScript, AFailedStoreNeverOutlivesANewerRank)
{
    const auto stores = "PrivilegedSetUserRoleSetRank";
    for (const bool duringTheRetry : {false, true}) {
        PersonalServer place;
        place.start();
        auto player = place.join(11);
        place.web.answer(stores, std::nullopt);
        player->PersonalServerRank = 240;
        place.game.leave(player);
        place.wait(30);
        if (duringTheRetry) {
            place.web.forget(stores);
            place.web.latency = 5;
            // 31 on top of 30 passes the minute, so the second try of 240 is under way, with
            // seconds still to go, as the player comes back.
            place.wait(31);
        }

        player = place.join(11);
        EXPECT_EQ(player->PersonalServerRank, 240);
        player->PersonalServerRank = 128;
        place.game.leave(player);
        place.wait(0.5);
        place.web.forget(stores);
        place.web.latency = 0.05;
        place.wait(40);
        EXPECT_EQ(place.storedRanks[11], 128) << duringTheRetry;
        place.wait(300);
        EXPECT_EQ(place.storedRanks[11], 128);
        EXPECT_THAT(place.requests("newRank=").back().url, testing::EndsWith("newRank=128"));
        // In the retry case these are 240 refused, 240 taken and then 128, which has to wait for
        // the slow one: sent at once, it would be taken first and then overwritten.
        EXPECT_EQ(place.requests("newRank=").size(), 3U);
        EXPECT_EQ(place.join(11)->PersonalServerRank, 128);
    }
}

TEST(PersonalServerScript, SavesAgainTheEditsOfAFailedSave)
{
    PersonalServer place;
    place.start();
    place.web.answer("AutoSave", std::nullopt);
    place.edit(100);
    EXPECT_EQ(place.savesAfter(1), 1U);

    place.web.forget("AutoSave");
    place.edit(1); // too soon after the failure: waits out the least time between saves
    EXPECT_EQ(place.savesAfter(13), 1U);
    // The new edit alone is far below what starts a save, so this second one shows that the 100
    // edits of the failed save still count. It comes once 15 minutes have passed since the
    // failure.
    EXPECT_EQ(place.savesAfter(3), 2U);
    EXPECT_EQ(place.savesAfter(120), 2U);
}

TEST(PersonalServerScript, FormsTheSaveAddress)
{
    const std::string subdomains = "UseNewSubdomainsInCoreScripts";
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[]{
        {"http://www.a.example/", {}, "http://www.a.example"},
        {"http://www.a.example", {"DataFarmUsesHttps"}, "http://www.a.example"},
        {"https://www.a.example/", {subdomains}, "https://data.a.example"},
        {"http://www.a.example", {subdomains, "DataFarmUsesHttps"}, "https://data.a.example"},
        {"http://a.example/", {subdomains}, "http://a.example"},
    };
    for (const auto& [baseUrl, flags, site] : cases) {
        PersonalServer place({.flags = flags, .startsInterface = false});
        place.web.baseUrl = baseUrl;
        place.start();
        // Closing saves at once even without edits, and as nobody joined, that save is the first
        // request.
        place.game.close();
        EXPECT_EQ(place.requests().at(0).url, site + "/Data/AutoSave.ashx?assetId=77");
    }
}

TEST(PersonalServerScript, SavesByEditsAndTimeOverHours)
{
    PersonalServer place;
    for (const int userId : {11, 12, 13})
        place.game.join("Builder", userId);
    place.start();
    place.edit(500, Create<Folder>({prop::Saved = false, prop::Parent = place.world->workspace}));
    EXPECT_EQ(place.savesAfter(125), 0U);

    // With three builders 299 edits start nothing and the 300th does. Counted in minutes from the
    // start, the saves fall at about 125, 140 and 180, and the game closes at 181.
    place.edit(299);
    EXPECT_EQ(place.savesAfter(0), 0U);
    place.edit(1);
    EXPECT_EQ(place.savesAfter(10), 1U);

    place.edit(400); // too soon: saved once, 15 minutes after the last time
    EXPECT_EQ(place.savesAfter(4), 1U);
    EXPECT_EQ(place.savesAfter(2), 2U);

    place.edit(1); // passed over by the check at 150 minutes, saved by that at 180
    EXPECT_EQ(place.savesAfter(38), 2U);
    EXPECT_EQ(place.savesAfter(2), 3U);

    place.edit(300);
    place.game.close();
    // Closing does not wait out the 15 minutes: the last save was only about a minute ago.
    EXPECT_EQ(place.savesAfter(0), 4U);
    EXPECT_EQ(place.savesAfter(120), 4U);
}

} // namespace
} // namespace quelmar::test
