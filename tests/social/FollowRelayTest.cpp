#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "local/LocalCommunity.h"
#include "platform/services/Editor.h"
#include "support/Play.h"

#include <chrono>
#include <ctime>

namespace quelmar::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

const Scenario WITH_RELAY{.flags = {"UseInGameTopBar", "UserServerFollowers"}};
const Scenario WITHOUT_RELAY{.flags = {"UseInGameTopBar"}};

Value relationship(bool isFollower, bool isFollowing)
{
    return Record{{"IsFollower", isFollower}, {"IsFollowing", isFollowing}, {"IsMutual", isFollower && isFollowing}};
}

class FollowRelayTest : public testing::Test, public Play {
protected:
    FollowRelayTest() : Play(WITH_RELAY) {}

    Value tableOf(const Ref<Player>& owner)
    {
        Value table;
        const auto remote = world->coreStorage->findChild<RemoteFunction>("GetFollowRelationships");
        finish([&] { table = remote->receive(owner, {}).await(); });
        return table;
    }

    void claim(const Ref<Player>& sender, const List& arguments)
    {
        world->coreStorage->findChild<RemoteEvent>("NewFollower")->ServerEvent.fire(sender, arguments);
        wait(0.2);
    }

    host::LocalCommunity& community = game.backends.get<host::LocalCommunity>();
};

TEST_F(FollowRelayTest, AFollowTravelsFromTheDropDownToTheOtherPlayer)
{
    Seat bob(*this, "Bob", 11, WITH_RELAY);
    const auto toggleFollow = [&] {
        click("ScrollList/Bob/BGFrame");
        wait(0.3);
        click("PopupClipFrame/FollowerButton");
        wait(0.6);
    };

    toggleFollow();
    EXPECT_THAT(image("ScrollList/Bob/SocialIcon"), HasSubstr("icon_following"));
    EXPECT_EQ(text("NotificationText"), "now following Bob");
    EXPECT_THAT(bob.image("ScrollList/Ann/SocialIcon"), HasSubstr("icon_follower"));
    EXPECT_EQ(bob.text("NotificationText"), "Ann is now following you!");

    toggleFollow();
    EXPECT_FALSE(find("SocialIcon") || bob.find("SocialIcon"));
    EXPECT_EQ(bob.get("NotificationFrame")->childCount(), 1);
}

TEST_F(FollowRelayTest, AJoinTellsBothSidesAndLeavesGuestsOut)
{
    community.follows = {{10, 11}, {11, 10}};
    const auto guest = game.join("Guest", 0);
    const auto bob = game.join("Bob", 11);
    wait(0.2);
    EXPECT_EQ(requests("multi-following").size(), 2);
    EXPECT_EQ(decodeJson(requests("multi-following").back().body),
              Value(Record{{"userId", 11}, {"otherUserIds", List{10, 11}}}));
    EXPECT_EQ(tableOf(bob)["10"], relationship(true, true));
    EXPECT_EQ(tableOf(guest), Value(Record()));
    EXPECT_THAT(image("ScrollList/Bob/SocialIcon"), HasSubstr("mutual"));

    game.leave(bob);
    EXPECT_EQ(tableOf(bob), Value(Record()));
}

TEST_F(FollowRelayTest, AnOvertakenJoinStillLearnsOfTheLaterPlayer)
{
    community.follows = {{12, 11}};
    web.latency = 0.3;
    const auto bob = game.join("Bob", 11);
    web.latency = 0;
    game.join("Cid", 12);
    wait(0.4);
    EXPECT_EQ(tableOf(bob)["12"], relationship(true, false));
}

TEST_F(FollowRelayTest, AClaimCountsOnlyWhenTheWebConfirmsIt)
{
    const auto bob = game.join("Bob", 11);
    wait(0.2);
    claim(bob, {player, true});
    community.follows = {{11, 10}};
    claim(bob, {player, "true"});
    web.answer("user/following-exists", std::nullopt);
    claim(bob, {player, true});
    EXPECT_EQ(tableOf(player)["11"], relationship(false, false));
    EXPECT_FALSE(find("Notifcation"));
}

TEST_F(FollowRelayTest, AJoinWithoutAnAnswerLeavesNoRecord)
{
    web.answer("multi-following", "<html>");
    const auto bob = game.join("Bob", 11);
    wait(0.2);
    EXPECT_THAT(server.log.history(), Contains(testing::Field(&LogEntry::text, testing::EndsWith("Input: <html>"))));
    EXPECT_EQ(tableOf(bob), Value(Record()));
    EXPECT_TRUE(tableOf(player)["11"].isNothing());

    server.services.provide<Editor>(game.backends.add<Editor>());
    game.join("Cid", 12);
    EXPECT_EQ(requests("multi-following").size(), 2);
}

// Players pass through while Ann and Bob stay. What the server holds about them goes with them, and one who comes
// back is learnt afresh.
TEST_F(FollowRelayTest, ThoseWhoLeftLeaveNoRecordsBehind)
{
    const auto bob = game.join("Bob", 11);
    wait(0.2);
    for (int passerId = 100; passerId < 120; ++passerId) {
        community.follows = {{passerId, 10}, {11, passerId}};
        const auto passer = game.join(numberedName("P", passerId), passerId);
        wait(0.2);
        ASSERT_EQ(tableOf(player)[std::to_string(passerId)], relationship(true, false));
        game.leave(passer);
    }
    const auto idsIn = [](const Value& table) {
        std::vector<std::string> ids;
        for (const auto& [id, record] : *table.record())
            ids.push_back(id);
        return ids;
    };
    EXPECT_THAT(idsIn(tableOf(player)), testing::ElementsAre("10", "11"));
    EXPECT_THAT(idsIn(tableOf(bob)), testing::ElementsAre("10", "11"));

    community.follows = {{10, 100}};
    game.join("Back", 100);
    wait(0.2);
    EXPECT_EQ(tableOf(player)["100"], relationship(false, true));
    EXPECT_EQ(tableOf(bob)["100"], relationship(false, false));
}

// Bob in Ann's game, and the announcements of new followers that reach Ann.
struct Announcements {
    explicit Announcements(const Scenario& scenario) : play(scenario)
    {
        remote->clientEvent(play.player).connect([this](const List&) { ++count; });
        play.wait(0.2);
    }

    void claim(bool follows) { remote->ServerEvent.fire(bob, {play.player, follows}); }

    Play play;
    Ref<Player> bob = play.game.join("Bob", 11);
    const Ref<RemoteEvent> remote = play.world->coreStorage->findChild<RemoteEvent>("NewFollower");
    host::LocalCommunity& community = play.game.backends.get<host::LocalCommunity>();
    int count = 0;
};

// With the relay and with the server's plain stand-in for it.
TEST(FollowNews, AFollowIsAnnouncedOnceUntilItEnds)
{
    for (const Scenario& scenario : {WITH_RELAY, WITHOUT_RELAY}) {
        Announcements news(scenario);
        const auto claim = [&](bool follows, int times) {
            news.community.follows.clear();
            if (follows)
                news.community.follows.insert({11, 10});
            for (int each = 0; each < times; ++each)
                news.claim(follows);
            news.play.wait(0.3);
        };

        claim(true, 3);
        EXPECT_EQ(news.count, 1);
        claim(false, 1);
        claim(true, 2);
        EXPECT_EQ(news.count, 2);

        // Who comes back may have unfollowed elsewhere meanwhile.
        news.play.game.leave(news.bob);
        news.bob = news.play.game.join("Bob", 11);
        news.play.wait(0.2);
        claim(true, 1);
        EXPECT_EQ(news.count, 3);
    }
}

// A follower may leave while the web confirms their follow. What the server learns then is forgotten with them, so
// that they are announced again when they come back.
TEST(FollowNews, OfAFollowerWhoLeftWhileTheWebAnsweredIsForgotten)
{
    for (const Scenario& scenario : {WITH_RELAY, WITHOUT_RELAY}) {
        SCOPED_TRACE(scenario.flags.back());
        Announcements news(scenario);
        news.community.follows = {{11, 10}};
        Play& play = news.play;

        play.web.latency = 1;
        news.claim(true);
        play.wait(0.2);
        play.game.leave(news.bob);
        play.wait(2);
        const int beforeComingBack = news.count;

        play.web.latency = 0.05;
        news.bob = play.game.join("Bob", 11);
        play.wait(0.3);
        news.claim(true);
        play.wait(0.3);
        EXPECT_EQ(news.count, beforeComingBack + 1);
    }
}

// The web confirms a follow only after it has ended. That counts for nothing, and the next follow is news.
TEST(FollowNews, ALateConfirmationOfAFollowThatEndedCountsForNothing)
{
    const std::string following = "user/following-exists";
    for (const Scenario& scenario : {WITH_RELAY, WITHOUT_RELAY}) {
        SCOPED_TRACE(scenario.flags.back());
        Announcements news(scenario);
        Play& play = news.play;
        // Only the relay keeps records, and there the late confirmation changes none.
        const bool keepsRecords = scenario.flags.back() == "UserServerFollowers";
        const auto expected = [&](bool bobFollows) { return keepsRecords ? relationship(bobFollows, false) : Value(); };
        const auto annsRecordOfBob = [&] {
            Value table;
            if (const auto remote = play.world->coreStorage->findChild<RemoteFunction>("GetFollowRelationships"))
                play.finish([&] { table = remote->receive(play.player, {}).await(); });
            return table["11"];
        };

        play.web.latency = 1;
        play.web.answer(following, R"({"success":true,"isFollowing":true})");
        news.claim(true);
        play.wait(0.2);
        play.web.latency = 0.05;
        play.web.answer(following, R"({"success":true,"isFollowing":false})");
        news.claim(false);
        play.wait(2);
        EXPECT_EQ(news.count, 0);
        EXPECT_EQ(annsRecordOfBob(), expected(false));

        play.web.forget(following);
        news.community.follows = {{11, 10}};
        news.claim(true);
        play.wait(0.3);
        EXPECT_EQ(news.count, 1);
        EXPECT_EQ(annsRecordOfBob(), expected(true));
    }
}

// Bob follows Cid while the web is slow to confirm it. One of them leaves and comes back, and a later claim is
// confirmed before the old answer comes: that answer is of a stay that has ended, and counts for nothing. So does
// a claim that still comes from the Bob who left.
TEST(FollowNews, AConfirmationFromBeforeALeaveCountsForNothing)
{
    const std::string following = "user/following-exists";
    const struct {
        std::string name;
        bool bobComesBack;
        bool fromBobWhoLeft; // the later claim
        bool followsAgain;   // the later claim, which the web confirms
    } cases[] = {
        {"Bob comes back and unfollows", true, false, false},
        {"Cid comes back, and Bob unfollows", false, false, false},
        {"Bob comes back and follows again", true, false, true},
        {"Cid comes back, and Bob follows again", false, false, true},
        {"Bob comes back, and the Bob who left follows again", true, true, true},
    };
    for (const Scenario& scenario : {WITH_RELAY, WITHOUT_RELAY}) {
        for (const auto& [name, bobComesBack, fromBobWhoLeft, followsAgain] : cases) {
            SCOPED_TRACE(scenario.flags.back() + ": " + name);
            int toldCid = 0;
            Play play(scenario);
            const auto remote = play.world->coreStorage->findChild<RemoteEvent>("NewFollower");
            const auto join = [&](const std::string& player, std::int64_t userId) {
                const auto joiner = play.game.join(player, userId);
                remote->clientEvent(joiner).connect([&, userId](const List&) { toldCid += userId == 12; });
                return joiner;
            };
            Ref<Player> bob = join("Bob", 11);
            Ref<Player> cid = join("Cid", 12);
            play.wait(0.2);

            play.web.latency = 1;
            play.web.answer(following, R"({"success":true,"isFollowing":true})");
            remote->ServerEvent.fire(bob, {cid, true});
            play.wait(0.2);
            play.web.latency = 0.05;
            Ref<Player>& comer = bobComesBack ? bob : cid;
            const Ref<Player> leaver = comer;
            play.game.leave(leaver);
            comer = join(leaver->Name.get(), leaver->UserId.get());
            play.wait(0.2);
            const bool followsInTheEnd = followsAgain && !fromBobWhoLeft;
            play.web.answer(following, followsAgain ? R"({"success":true,"isFollowing":true})"
                                                    : R"({"success":true,"isFollowing":false})");
            remote->ServerEvent.fire(fromBobWhoLeft ? leaver : bob, {cid, followsAgain});
            play.wait(2);

            EXPECT_EQ(toldCid, followsInTheEnd ? 1 : 0);
            if (const auto tables = play.world->coreStorage->findChild<RemoteFunction>("GetFollowRelationships")) {
                Value bobs, cids;
                play.finish([&] {
                    bobs = tables->receive(bob, {}).await();
                    cids = tables->receive(cid, {}).await();
                });
                EXPECT_EQ(bobs["12"], relationship(false, followsInTheEnd));
                EXPECT_EQ(cids["11"], relationship(followsInTheEnd, false));
            }
        }
    }
}

// Cid's join answer is on its way while Bob leaves, and perhaps comes back, answered before Cid or after. What it says
// of the Bob who left is kept neither in Cid's table nor in that of a Bob who came back; what it says of those who
// stayed is.
TEST_F(FollowRelayTest, ALateJoinAnswerKeepsNothingOfAPlayerWhoLeftMeanwhile)
{
    const std::string stale =
        R"({"FollowingDetails":[{"UserId2":10,"User1FollowsUser2":true},{"UserId2":11,"User2FollowsUser1":true}]})";
    const struct {
        std::string name;
        std::optional<Seconds> bobsLatency; // when he comes back
    } cases[] = {{"Bob stays away", std::nullopt}, {"Bob comes back", 0.05}, {"Bob comes back, answered later", 2}};
    for (const auto& [name, bobsLatency] : cases) {
        SCOPED_TRACE(name);
        Ref<Player> bob = game.join("Bob", 11);
        wait(0.2);
        web.latency = 1;
        web.answer("multi-following", stale);
        const auto cid = game.join("Cid", 12);
        wait(0.2);
        web.forget("multi-following");
        game.leave(bob);
        if (bobsLatency) {
            web.latency = *bobsLatency;
            bob = game.join("Bob", 11);
        }
        web.latency = 0.05;
        wait(2.5);

        const Value cids = tableOf(cid);
        EXPECT_EQ(cids["10"], relationship(false, true));
        EXPECT_EQ(tableOf(player)["12"], relationship(true, false));
        if (bobsLatency) {
            EXPECT_EQ(cids["11"], relationship(false, false));
            EXPECT_EQ(tableOf(bob)["12"], relationship(false, false));
            game.leave(bob);
        } else {
            EXPECT_TRUE(cids["11"].isNothing());
        }
        game.leave(cid);
    }
}

// Bob joins while the web is slow, and a claim of Bob and Cid is made after the web was asked about him. The answer
// says what the web knew before the claim; what the web confirms for the claim holds over it, whichever comes first.
TEST_F(FollowRelayTest, AClaimConfirmedWhileAJoinIsAnsweredHoldsOverTheAnswer)
{
    const struct {
        std::string name;
        bool fromBob; // else from Cid, who was in the game before
        bool follows;
        Seconds checkLatency;
    } cases[] = {
        {"Bob follows, confirmed before the answer", true, true, 0.05},
        {"Bob unfollows, confirmed before the answer", true, false, 0.05},
        {"Cid follows, confirmed before the answer", false, true, 0.05},
        {"Cid unfollows, confirmed before the answer", false, false, 0.05},
        {"Bob follows, confirmed after the answer", true, true, 2},
        {"Cid unfollows, confirmed after the answer", false, false, 2},
    };
    const auto cid = game.join("Cid", 12);
    wait(0.2);
    for (const auto& [name, fromBob, follows, checkLatency] : cases) {
        SCOPED_TRACE(name);
        const bool bobFollows = fromBob && follows;
        const bool cidFollows = !fromBob && follows;
        Record detail{{"UserId2", 12}};
        detail.emplace(fromBob ? "User1FollowsUser2" : "User2FollowsUser1", !follows);
        web.latency = 1;
        web.answer("multi-following", encodeJson(Record{{"FollowingDetails", List{detail}}}));
        const auto bob = game.join("Bob", 11);
        wait(0.1);
        web.forget("multi-following");

        community.follows.clear();
        if (follows)
            community.follows.insert(fromBob ? std::pair{11, 12} : std::pair{12, 11});
        web.latency = checkLatency;
        claim(fromBob ? bob : cid, {fromBob ? cid : bob, follows});
        web.latency = 0.05;
        wait(3);

        EXPECT_EQ(tableOf(bob)["12"], relationship(cidFollows, bobFollows));
        EXPECT_EQ(tableOf(cid)["11"], relationship(bobFollows, cidFollows));
        game.leave(bob);
    }
}

TEST_F(FollowRelayTest, NoToastComesFromABlockedPlayer)
{
    const auto bob = game.join("Bob", 11);
    wait(0.2);
    BlockingUtility& blocking = require<PlayerDropDown>().CreateBlockingUtility();
    finish([&] { blocking.BlockPlayerAsync(bob); });
    community.follows = {{11, 10}};
    claim(bob, {player, true});
    EXPECT_EQ(tableOf(player)["11"], relationship(true, false));
    EXPECT_FALSE(find("Notifcation"));
}

// An answer for a crowd, in the order that sorts worst: each record belongs before all that came earlier. Taking it
// must cost about what reading it costs, where a record at a time grew with the square of the crowd.
TEST_F(FollowRelayTest, AJoinAnswerForACrowdIsTakenInAboutTheTimeOfReadingIt)
{
    constexpr int CROWD = 30'000;
    List details;
    for (int otherId = CROWD + 100; otherId > 100; --otherId) {
        Record detail{{"UserId2", otherId}, {"User2FollowsUser1", true}};
        if (otherId % 2 == 0)
            detail.emplace("User1FollowsUser2", true);
        details.emplace_back(std::move(detail));
    }
    const std::string answer = encodeJson(Record{{"FollowingDetails", std::move(details)}});
    const auto timeOf = [](const auto& job) { // in processor time, which a busy machine does not stretch
        const std::clock_t began = std::clock();
        job();
        return std::chrono::duration<double>(static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
    };
    const auto reading = timeOf([&] { decodeJson(answer); });

    web.answer("multi-following", answer);
    const auto bob = game.join("Bob", 11);
    const auto joining = timeOf([&] { wait(0.2); });

    const Value table = tableOf(bob);
    EXPECT_EQ(table.record()->size(), CROWD);
    EXPECT_EQ(table["200"], relationship(true, true));
    EXPECT_EQ(table["201"], relationship(true, false));
    EXPECT_LT(joining, 3 * reading + std::chrono::milliseconds(200));
}

} // namespace
} // namespace quelmar::test
