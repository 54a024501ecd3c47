/*
 * Tests the menu of actions on another player and the blocking behind it. Blocking merges a list
 * loaded from the web with blocks made in this game, and the first tests check it on its own in a
 * bare Play. The fixture's tests open a popup, read or click its buttons, and look at the effect
 * on the community, the ranks, the calls or the log. Actions can overlap while the web is slow, so
 * two tests raise the latency to force that.
 */
#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "local/LocalCommunity.h"
#include "platform/services/RankService.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using Texts = std::vector<std::string>;
using testing::Contains;
using testing::StartsWith;

class DropDownTest : public testing::Test, public Play {
protected:
    DropDownTest() : Play({.flags = {"EnableClientFollowers"}})
    {
        run([&] { popup = &module.CreatePlayerDropDown(); });
    }

    // The buttons' texts.
    Texts open(const Ref<Player>& target)
    {
        finish([&] { frame = popup->CreatePopup(target); });
        Set(frame, {prop::Name = "Actions", prop::Position = {0, 0, 0, 300}, prop::Parent = client.root});
        Texts texts;
        for (const auto& button : frame->children<TextButton>())
            texts.push_back(button->Text);
        return texts;
    }

    // Opens a fresh popup, so the buttons match the relationship at this moment. The wait gives
    // the action and the popup's sliding out time to finish.
    void choose(const Ref<Player>& target, const std::string& button)
    {
        open(target);
        click("Actions/" + button);
        wait(0.3);
    }

    host::LocalCommunity& community = game.backends.get<host::LocalCommunity>();
    PlayerDropDown& module = require<PlayerDropDown>();
    BlockingUtility& blocking = module.CreateBlockingUtility();
    PlayerPopup* popup = nullptr;
    Ref<Frame> frame;
    const Ref<Player> bob = game.join("Bob", 11);
    const Ref<Player> cid = game.join("Cid", 12);
};

TEST(Blocking, MergesTheWebsListWithThisGamesBlocksAndSignalsOnlyRealChanges)
{
    Play play(BARE);
    // The user's own id has no place there, whatever the web says.
    play.web.answer("getblockedusers?userId=10&page=1", R"({"success":true,"userList":[12,"x",-3,10]})");
    BlockingUtility& blocking = play.require<PlayerDropDown>().CreateBlockingUtility();
    // A block is recorded as the id and an unblock as its negative, so {11, -11} means Bob was
    // blocked and then unblocked.
    List changes;
    blocking.GetBlockedStatusChangedEvent().connect(
        [&](std::int64_t id, bool on) { changes.emplace_back(on ? id : -id); });

    const auto bob = play.game.join("Bob", 11);
    const auto twin = play.game.join("Twin", 10); // another player of the user's own account
    // Of these six entries only the first bob is a new block. The repeat, the user, a second
    // player with the user's id, a guest with a negative id and an empty reference must change
    // nothing.
    for (const auto& each : {bob, bob, play.player, twin, play.game.join("Guest", -3), Ref<Player>()}) {
        play.run([&] { blocking.BlockPlayerAsync(each); });
        blocking.MutePlayer(each);
    }
    play.wait(0.2);
    for (const int id : {-3, 10, 11, 12}) {
        // 11 is blocked here and 12 by the web's list. The list blocks without muting, so 11 alone
        // is muted.
        EXPECT_EQ(blocking.IsPlayerBlockedByUserId(id), id > 10) << id;
        EXPECT_EQ(blocking.IsPlayerMutedByUserId(id), id == 11) << id;
    }

    for (int twice = 0; twice < 2; ++twice)
        play.finish([&] { blocking.UnblockPlayerAsync(bob); });
    blocking.UnmutePlayer(bob);
    EXPECT_FALSE(blocking.IsPlayerMutedByUserId(11));
    EXPECT_EQ(changes, (List{11, -11}));
    EXPECT_EQ(play.calls("BlockUser"), (std::vector<List>{{10, 11}}));
    EXPECT_EQ(play.calls("UnblockUser"), (std::vector<List>{{10, 11}}));
}

TEST(Blocking, AnUnblockWhileTheWebsListLoadsOutlastsIt)
{
    Play play(BARE);
    play.web.latency = 0.5;
    play.web.answer("getblockedusers?userId=10&page=1", R"({"success":true,"userList":[11,12]})");
    BlockingUtility& blocking = play.require<PlayerDropDown>().CreateBlockingUtility();
    const auto bob = play.game.join("Bob", 11);
    const auto dan = play.game.join("Dan", 13);
    // Each toggle flips the state while the list is still loading. Bob's two end unblocked
    // although the list names him, and Dan's three end blocked although it does not.
    for (const auto& [target, toggles] : {std::pair(bob, 2), std::pair(dan, 3)}) {
        for (int toggle = 0; toggle < toggles; ++toggle) {
            play.finish([&, target = target] {
                blocking.IsPlayerBlockedByUserId(target->UserId) ? blocking.UnblockPlayerAsync(target)
                                                                 : blocking.BlockPlayerAsync(target);
            });
        }
    }
    ASSERT_FALSE(blocking.IsPlayerBlockedByUserId(12)) << "the list came too soon to tell";
    play.wait(0.6);
    for (const int id : {11, 12, 13})
        EXPECT_EQ(blocking.IsPlayerBlockedByUserId(id), id != 11) << id;
}

TEST_F(DropDownTest, TheButtonsFollowTheRelationship)
{
    EXPECT_EQ(open(bob), (Texts{"Send Friend Request", "Follow Player", "Block Player", "Report Abuse"}));
    EXPECT_EQ(frame->Size->Y.Offset, 102);
    for (const char* next : {"Revoke Friend Request", "Send Friend Request"}) {
        choose(bob, "FriendButton");
        EXPECT_TRUE(frame->isDestroyed());
        EXPECT_EQ(open(bob).front(), next);
    }

    community.requestFriendship(bob, player);
    choose(bob, "FollowerButton");
    EXPECT_EQ(open(bob), (Texts{"Accept Friend Request", "Decline Friend Request", "Unfollow Player", "Block Player",
                                "Report Abuse"}));
    choose(bob, "FriendButton");
    EXPECT_EQ(open(bob).front(), "Unfriend Player");

    choose(bob, "BlockButton");
    EXPECT_EQ(open(bob), (Texts{"Unblock Player", "Report Abuse"}));
}

TEST_F(DropDownTest, AFriendRequestNeedsRoomOnBothSides)
{
    const auto count = [](int friends) { return R"({"success":true,"count":)" + std::to_string(friends) + "}"; };
    Texts toasts;
    client.root->findChild<BindableFunction>("SendNotification")->OnInvoke = [&](const List& arguments) {
        toasts.push_back(arguments.at(1).toText());
        return Value();
    };
    // Ann's count comes first, Bob's second. 200 is full and 199 has room for one more. An
    // unreadable count stops the request with a log entry and no toast, so only the last pair
    // sends one.
    const std::pair<std::string, std::string> cases[]{
        {count(200), count(200)}, {count(199), count(200)}, {"<html>", count(200)}, {count(199), count(199)}};
    for (const auto& [own, theirs] : cases) {
        EXPECT_TRUE(calls("RequestFriendship").empty());
        web.answer("get-friendship-count", own);
        web.answer("get-friendship-count?userId=11", theirs);
        choose(bob, "FriendButton");
    }
    EXPECT_EQ(calls("RequestFriendship").size(), 1);
    EXPECT_EQ(toasts, (Texts{"You are at the max friends limit.", "Bob is at the max friends limit."}));
    EXPECT_THAT(logLines(), Contains(StartsWith("getFriendCountAsync() failed because")));
}

TEST_F(DropDownTest, NoWaitLetsAButtonHitAnotherPlayer)
{
    web.latency = 0.5;
    open(bob);
    // Starts as Bob's frame, so that the null found later must come from CreatePopup itself.
    Ref<Frame> overtaken = frame;
    // run() does not wait for the popup to be made, so Cid's is still loading when Bob's buttons
    // are clicked. The block goes to Bob, and Cid's popup then gives up instead of appearing.
    run([&] { overtaken = popup->CreatePopup(cid); });
    click("Actions/BlockButton");    // still Bob's
    click("Actions/FollowerButton"); // sliding out
    wait(0.6);
    EXPECT_EQ(calls("BlockUser"), (std::vector<List>{{10, 11}}));
    EXPECT_EQ(overtaken, nullptr);
    EXPECT_TRUE(community.follows.empty());

    open(cid);
    // The follow of Cid is still waiting for the web when Bob's popup opens. It must reach Cid, as
    // 10 follows 12, and its end must not hide the new popup.
    click("Actions/FollowerButton");
    web.latency = 0;
    open(bob);
    wait(0.8);
    EXPECT_THAT(community.follows, testing::ElementsAre(testing::Pair(10, 12)));
    EXPECT_FALSE(frame->isDestroyed());
}

TEST_F(DropDownTest, AFailedFollowOnlyHidesThePopup)
{
    module.FollowerStatusChanged.connect([] { ADD_FAILURE(); });
    // No answer, broken JSON and a plain refusal. The first two are logged as failures and the
    // third is not, hence two log lines.
    for (const auto& answer : {std::optional<std::string>(), {"{"}, {R"({"success":false})"}}) {
        web.answer("user/follow", answer);
        choose(bob, "FollowerButton");
        EXPECT_TRUE(frame->isDestroyed());
    }
    EXPECT_THAT(logLines(), Contains(StartsWith("followPlayer() failed because")).Times(2));
}

TEST_F(DropDownTest, RankButtonsAreForHigherAdminsOfAPersonalServer)
{
    using namespace PRIVILEGE_LEVEL;
    player->PersonalServerRank = cid->PersonalServerRank = ADMIN;
    bob->PersonalServerRank = VISITOR;
    // A Folder of the right name does not mark a personal server. It takes a BoolValue.
    Create<Folder>({prop::Name = "PSVariable", prop::Parent = world->workspace});
    EXPECT_EQ(open(bob).back(), "Report Abuse");
    Create<BoolValue>({prop::Name = "PSVariable", prop::Parent = world->workspace});
    // Ann and Cid are both ADMIN, and an equal rank gives no rank buttons.
    EXPECT_EQ(open(cid).back(), "Report Abuse");

    choose(bob, "AdminButton");
    EXPECT_EQ(bob->PersonalServerRank, ADMIN);
    click("Actions/VistorButton"); // refused by now, and must not be tried for ever
    wait(0.2);
    // As OWNER Ann could now demote Bob, so a refused click that was still being retried would
    // show here as a change of rank.
    player->PersonalServerRank = OWNER;
    wait(0.2);
    EXPECT_EQ(bob->PersonalServerRank, ADMIN);

    choose(bob, "BanButton");
    EXPECT_EQ(bob->PersonalServerRank, BANNED);
    EXPECT_TRUE(frame->isDestroyed());
}

TEST_F(DropDownTest, ReportingOpensTheMenu)
{
    choose(bob, "ReportButton");
    EXPECT_TRUE(require<SettingsHub>().GetVisibility());
}

} // namespace
} // namespace quelmar::test
