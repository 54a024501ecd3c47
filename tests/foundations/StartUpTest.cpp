/*
 * Starts the interface, or the server's part of it, and checks which scripts run and how the
 * server handles two remotes. RelayTest seats a second player, Bob, and lets a client fire
 * NewFollower, which the server passes on after asking the web API. DialogMarkTest builds on that
 * session and fires SetDialogInUse: the server decides who holds a dialog, and the tests read the
 * outcome from InUse. The order of calls matters there, since a hold lasts from one message to the
 * next.
 */
#include "Quelmar.h"
#include "platform/scene/Dialog.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> startedScripts(const Play& play)
{
    std::vector<std::string> names;
    for (const auto& script : play.client.root->children<Script>())
        names.push_back(script->Name->substr(std::string_view("CoreScripts/").size()));
    return names;
}

TEST(StartUp, WithTheTopBarOnATouchDevice)
{
    Play play({.device = DeviceKind::Phone, .flags = {"UseInGameTopBar", "CoreScriptBubbleChat"}});
    // Compared with the desktop list below, Topbar, BubbleChat, VehicleHud and ContextActionTouch
    // are added and HealthScript is absent.
    EXPECT_THAT(startedScripts(play),
                ElementsAre("Topbar", "MainBotChatScript2", "DeveloperConsole", "NotificationScript2", "BubbleChat",
                            "PurchasePromptScript2", "VehicleHud", "GamepadMenu", "ContextActionTouch"));
    for (const char* module : {"Modules/Chat", "Modules/PlayerlistModule", "Modules/BackpackScript"})
        EXPECT_TRUE(play.find<Script>(module)) << module;
    EXPECT_FALSE(play.get("BottomLeftControl")->Visible);
}

TEST(StartUp, WithoutFlagsOnADesktop)
{
    Play play;
    EXPECT_THAT(startedScripts(play), ElementsAre("MainBotChatScript2", "DeveloperConsole", "NotificationScript2",
                                                  "PurchasePromptScript2", "HealthScript", "GamepadMenu"));
    EXPECT_TRUE(play.find<Script>("Modules/BackpackScript"));
    for (const char* module : {"Modules/Chat", "Modules/PlayerlistModule"})
        EXPECT_FALSE(play.find<Script>(module)) << module;
    EXPECT_TRUE(play.client.root->findChild<Folder>("Sounds"));
    EXPECT_TRUE(play.get("BottomLeftControl")->Visible);
}

class RelayTest : public testing::Test {
protected:
    RelayTest()
    {
        // The server's scripts must wait for the game to run: storage is still empty after 0.3
        // seconds, and the remotes exist soon after Running turns true.
        play.world->Running = false;
        startInterface(play.server);
        play.wait(0.3);
        EXPECT_EQ(play.world->coreStorage->childCount(), 0);
        play.world->Running = true;
        play.wait(0.1);
    }

    Ref<RemoteEvent> remote(std::string_view name) const
    {
        return play.world->coreStorage->findChild<RemoteEvent>(name);
    }

    // What Bob's client hears after the sender has fired "NewFollower".
    List relayed(Seat& sender, const List& arguments)
    {
        // Stays empty when nothing is passed on, which is how a refusal shows.
        List heard;
        Connections listener;
        listener += remote("NewFollower")->clientEvent(bob.player).connect([&](const List& got) { heard = got; });
        remote("NewFollower")->fireServer(sender.client, arguments);
        play.wait(0.2);
        return heard;
    }

    Play play{BARE};
    Seat bob{play, "Bob", 11, BARE};
};

TEST_F(RelayTest, PassesOnOnlyAFollowThatTheWebApiConfirms)
{
    play.web.answer("following-exists", R"({"success":true,"isFollowing":true})");
    // Bob receives the sender as the server knows it; the arguments name only the one who is
    // followed.
    EXPECT_THAT(relayed(play, {bob.player, true}), ElementsAre(Value(play.player)));
    EXPECT_THAT(play.requests().back().url, testing::EndsWith("/user/following-exists?userId=11&followerUserId=10"));

    // One answer says no, one lacks success, one is not JSON and one is a failed request; none may
    // count as a confirmation.
    const std::optional<std::string> refusals[]{R"({"success":true,"isFollowing":false})", R"({"isFollowing":true})",
                                                "<html>", std::nullopt};
    for (const auto& answer : refusals) {
        play.web.answer("following-exists", answer);
        EXPECT_THAT(relayed(play, {bob.player, true}), IsEmpty());
    }
}

TEST_F(RelayTest, DropsForgedAndMalformedFollowsWithoutAsking)
{
    Seat guest(play, "Guest", -1, BARE);
    const auto gone = play.game.join("Gone", 12);
    play.game.leave(gone);

    // Each list breaks one condition: no arguments, false, a number for a boolean, a name for a
    // player, the sender, someone who left, a guest.
    for (const List& arguments : {List{}, List{bob.player, false}, List{bob.player, 1}, List{"Bob", true},
                                  List{play.player, true}, List{gone, true}, List{guest.player, true}})
        EXPECT_THAT(relayed(play, arguments), IsEmpty());
    EXPECT_THAT(relayed(guest, {bob.player, true}), IsEmpty());
    EXPECT_THAT(play.requests("following-exists"), IsEmpty());
}

// Ann and Bob each stand 4 studs from a dialog that may be talked to from 10 studs.
class DialogMarkTest : public RelayTest {
protected:
    DialogMarkTest()
    {
        standAt(*play.player, {4, 0, 0});
        standAt(*bob.player, {-4, 0, 0});
    }

    // Whether the dialog is in use once the server has heard the sender.
    bool mark(Seat& sender, const List& arguments, const Ref<Dialog>& marked)
    {
        // The result is the dialog's state, not the message's success: true after {dialog, false}
        // means that the release was refused.
        remote("SetDialogInUse")->fireServer(sender.client, arguments);
        play.step();
        return marked->InUse;
    }

    bool mark(Seat& sender, const List& arguments) { return mark(sender, arguments, dialog); }

    static void standAt(const Player& player, const Vec3& position)
    {
        player.Character->findChild<Part>("Torso")->Placement = {position};
    }

    Ref<Dialog> place() const
    {
        const auto placed = Create<Dialog>({prop::ConversationDistance = 10});
        Create<Part>({prop::Parent = play.world->workspace, placed});
        return placed;
    }

    // Needs the session of the RelayTest base, which is built before this member.
    const Ref<Dialog> dialog = place();
};

TEST_F(DialogMarkTest, MarksOnlyADialogAndOnlyWithABoolean)
{
    EXPECT_FALSE(mark(play, {dialog, 1}));
    EXPECT_FALSE(mark(play, {Create<Part>(), true}));
    EXPECT_TRUE(mark(play, {dialog, true}));
    // With the second argument missing nothing changes, so the mark from the line before stays.
    EXPECT_TRUE(mark(play, {dialog}));
    EXPECT_FALSE(mark(play, {dialog, false}));
}

TEST_F(DialogMarkTest, OnlyAPlayerWithinReachTakesAFreeDialog)
{
    // 10 studs is already out of reach: the distance must be less than ConversationDistance.
    for (const Vec3 away : {Vec3{10, 0, 0}, Vec3{-30, 0, 5}}) {
        standAt(*bob.player, away);
        EXPECT_FALSE(mark(bob, {dialog, true})) << away.X;
    }
    const auto partless = Create<Dialog>({prop::Parent = play.world->workspace});
    // Without a part the dialog has no position, so nobody counts as near it.
    EXPECT_FALSE(mark(play, {partless, true}, partless));

    // A client marks the dialog as soon as it starts a talk; the server's refusal undoes that.
    bob.run([&] { dialog->InUse = true; });
    EXPECT_FALSE(mark(bob, {dialog, true}));
    EXPECT_TRUE(mark(play, {dialog, true}));
}

// The holder's client would free the dialog within a few seconds of walking away; this one never does.
TEST_F(DialogMarkTest, TheServerFreesAHoldWhoseHolderStaysOutOfReach)
{
    const auto carried = place();
    EXPECT_TRUE(mark(play, {dialog, true}));
    EXPECT_TRUE(mark(bob, {carried, true}, carried));
    carried->Parent = play.world->workspace; // off its part: never too far, as on the client

    standAt(*play.player, {30, 0, 0});
    play.wait(5);
    // Coming back starts the count afresh. Of the 5 and 6.5 seconds away only the last 6.5 count,
    // which is too short; by 8.5 the dialog is freed.
    standAt(*play.player, {4, 0, 0});
    play.wait(2);
    standAt(*play.player, {0, 0, 30});
    play.wait(6.5);
    EXPECT_TRUE(dialog->InUse);
    play.wait(2);
    EXPECT_FALSE(dialog->InUse);
    EXPECT_TRUE(carried->InUse);

    EXPECT_TRUE(mark(bob, {dialog, true}));
    // The former holder's release must not end Bob's new hold.
    EXPECT_TRUE(mark(play, {dialog, false}));
}

TEST_F(DialogMarkTest, OnlyTheHolderFreesADialog)
{
    EXPECT_TRUE(mark(play, {dialog, true}));
    EXPECT_TRUE(mark(bob, {dialog, false}));
    // Shows true only because the dialog is still held; the next release by the first holder
    // proves that Bob took nothing over.
    EXPECT_TRUE(mark(bob, {dialog, true}));
    EXPECT_FALSE(mark(play, {dialog, false}));
    EXPECT_TRUE(mark(bob, {dialog, true}));
    EXPECT_TRUE(mark(play, {dialog, false}));
    EXPECT_FALSE(mark(bob, {dialog, false}));
}

TEST_F(DialogMarkTest, ALeaverFreesOnlyWhatTheyHeldAndIsHeardNoMore)
{
    const auto other = place();
    EXPECT_TRUE(mark(play, {dialog, true}));
    mark(bob, {dialog, true}); // already held
    EXPECT_TRUE(mark(bob, {other, true}, other));

    play.game.leave(bob.player);
    EXPECT_TRUE(dialog->InUse);
    EXPECT_FALSE(other->InUse);
    EXPECT_TRUE(mark(bob, {dialog, false}));
    // The dialog is free and within reach, so only Bob's having left explains why this is ignored.
    EXPECT_FALSE(mark(bob, {other, true}, other));
}

// A game script may end a talk by freeing its dialog; then anyone within reach may take it.
TEST_F(DialogMarkTest, AMarkThatTheGameClearsIsHeldByNobody)
{
    EXPECT_TRUE(mark(play, {dialog, true}));
    dialog->InUse = false;
    EXPECT_TRUE(mark(bob, {dialog, true}));
    // Neither a release by the earlier holder nor their leaving may touch Bob's hold.
    EXPECT_TRUE(mark(play, {dialog, false}));
    play.game.leave(play.player);
    EXPECT_TRUE(dialog->InUse);
}

} // namespace
} // namespace quelmar::test
