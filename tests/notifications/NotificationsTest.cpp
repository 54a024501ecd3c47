/*
 * Drives the notification script from outside and checks the toasts it puts into
 * "NotificationFrame". Desk starts that script alone and feeds it through hooks, platform notices,
 * remote events and a simulated friend service, while its readers turn the frame's children into
 * short texts to compare. Time moves only as a test steps or waits, so each wait is chosen to fall
 * before or after a slide, a timeout or a turn in the queue. One test builds the queue and its
 * sources itself, to count what they remember.
 */
#include "CoreScripts/NotificationScript2/ToastSources.h"
#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "local/LocalCommunity.h"
#include "platform/services/CenterDialogs.h"
#include "platform/services/NoticeService.h"
#include "platform/services/Renderer.h"
#include "platform/tree/Remotes.h"
#include "support/Messages.h"

namespace quelmar::test {
namespace {

using Texts = std::vector<std::string>;

// Runs the notification script alone, beside a radial menu that is only its event.
class Desk : public Play {
public:
    // Both flags are on unless a test passes its own list; an empty list leaves the script without
    // them.
    explicit Desk(DeviceKind device = DeviceKind::Desktop,
                  Texts flags = {"SetCoreSendNotifications", "SetCoreDisableNotifications"})
        : Play({.device = device, .flags = std::move(flags), .startsInterface = false})
    {
        // The folder with the event has to stand in the tree before the script starts, as no menu
        // script runs here to make it.
        Create<Folder>({prop::Name = "CoreScripts/GamepadMenu", radialEvent, prop::Parent = client.root});
        client.startScript("CoreScripts/NotificationScript2", client.root);
        step();
    }

    void send(const std::string& title, Record more = {})
    {
        // Inserting does not overwrite a key that is already there, so a "Text" given in `more`
        // wins over the empty default. The title is meant to come from the first parameter.
        more.insert({{"Title", title}, {"Text", ""}});
        client.hooks.set("SendNotification", more);
    }

    // The toasts that stand in the area, oldest first, each as "title@offset".
    Texts standing() const
    {
        Texts found;
        for (const auto& toast : get("NotificationFrame")->children<Frame>()) {
            // An X of zero scale and zero offset means the slide in is over. Toasts that wait
            // beside the area or are still sliding have another X and are left out.
            if (toast->Position->X == Dim())
                found.push_back(toast->findChild<TextLabel>("NotificationTitle")->Text.get() + "@" +
                                numberToText(std::round(toast->Position->Y.Offset)));
        }
        return found;
    }

    // "title: text" of each toast that has come since, after which all have timed out.
    Texts takeToasts()
    {
        step();
        Texts found;
        // This reads every child of the frame, so toasts that still wait off screen or are on
        // their way out count too.
        for (const auto& toast : get("NotificationFrame")->children())
            found.push_back(toast->findChild<TextLabel>("NotificationTitle")->Text.get() + ": " +
                            toast->findChild<TextLabel>("NotificationText")->Text.get());
        // One step of nine seconds runs out the durations, and the short wait gives the toasts
        // time to leave, so a later call finds only newer ones.
        game.step(std::chrono::seconds(9));
        wait(0.4);
        return found;
    }

    // The title of each toast that comes on screen within the time, in the order they come.
    Texts cameOnScreen(Seconds duration)
    {
        Texts seen;
        // At 60 steps a second, 12 seconds are 720 looks at the screen, so a toast that shows only
        // briefly is still caught.
        for (int frame = 0; frame < duration * 60; ++frame) {
            step();
            for (const auto& toast : get("NotificationFrame")->children<Frame>()) {
                const std::string title = toast->findChild<TextLabel>("NotificationTitle")->Text;
                const bool onScreen = user.centerOf(*toast).X < client.screen.size().X;
                // A toast counts once its centre is left of the screen's right edge. Titles are
                // kept once, so two toasts with the same title give one entry.
                if (onScreen && std::ranges::find(seen, title) == seen.end())
                    seen.push_back(title);
            }
        }
        return seen;
    }

    // Member initialisers run before the constructor's body, so the event exists by the time the
    // body puts it into the folder.
    const Ref<BindableEvent> radialEvent = Create<BindableEvent>({prop::Name = "GamepadNotifications"});
    NoticeService& notices = client.services.get<NoticeService>();
    host::LocalCommunity& community = game.backends.get<host::LocalCommunity>();
};

// The test framework makes a new fixture for each test, so toasts, blocks and friendships do not
// carry over from one to the next.
class Toasts : public testing::Test, public Desk {};

TEST_F(Toasts, EnterOneByOneAndWaitForAPlace)
{
    send("a", {{"Duration", 2}});
    // A duration that is no number or is text falls back to a default: "b" and "c" still stand
    // after 2.5 seconds and are gone after 5.5.
    send("b", {{"Duration", double{NAN}}});
    send("c", {{"Duration", "long"}});
    send("d", {{"Button2", "OK"}});
    // One toast enters per 0.3 seconds until three are in. The fourth count stays at 3 because "d"
    // has no place until "a" leaves.
    for (const int entered : {1, 2, 3, 3}) {
        wait(0.3);
        const auto toasts = get("NotificationFrame")->children<Frame>();
        EXPECT_EQ(std::ranges::count_if(toasts, [](const auto& toast) { return toast->Position->X.Scale < 1; }),
                  entered);
    }
    // A plain toast takes 68 pixels, counted up from the bottom: 68, 136, 204.
    EXPECT_EQ(standing(), (Texts{"a@-204", "b@-136", "c@-68"}));
    wait(1.3);
    // "d" has a button and takes 103 pixels, so "c" moves to -(103 + 68) = -171 and "b" to -(171 +
    // 68) = -239.
    EXPECT_EQ(standing(), (Texts{"b@-239", "c@-171", "d@-103"}));
    wait(3);
    EXPECT_EQ(standing(), Texts{"d@-103"});
    EXPECT_EQ(get("NotificationFrame")->childCount(), 1);
}

// A game's toast starts level with a plain slot whatever its buttons; a friend request level with its tall slot.
TEST_F(Toasts, WaitForTheirTurnBesideTheArea)
{
    send("first");
    send("game", {{"Button1", "Yes"}, {"Button2", "No"}});
    community.requestFriendship(game.join("Bob", 11), player);
    step();
    // Both returns must have the same type for the lambda to compile, hence the `get()`. A title
    // that is not found gives a zero position, which matches neither expectation below.
    const auto startOf = [&](const std::string& title) {
        for (const auto& toast : get("NotificationFrame")->children<Frame>())
            if (toast->findChild<TextLabel>("NotificationTitle")->Text.get() == title)
                return toast->Position.get();
        return Dim2();
    };
    // A scale of 1 plus 4 pixels is just beyond the area's right edge.
    EXPECT_EQ(startOf("game"), (Dim2{1, 4, 1, -68}));
    EXPECT_EQ(startOf("Bob"), (Dim2{1, 4, 1, -103}));
}

TEST_F(Toasts, AMessageReadsInTheDirectionOfItsFirstLetter)
{
    for (const WrittenMessage& message : RIGHT_TO_LEFT_MESSAGES) {
        send("Pat", {{"Text", message.text}});
        // The toast must have slid in before its drawn text can be checked. Taking the toasts at
        // the end of each round clears the area, so the next message is again the only one.
        wait(1);
        expectReadInOrder(*this, message);
        EXPECT_THAT(takeToasts(), testing::ElementsAre("Pat: " + message.text));
    }
}

TEST_F(Toasts, EachButtonAnswersOnceAndAFailingCallbackDoesNoHarm)
{
    List answers;
    const auto callback = Create<BindableFunction>();
    callback->OnInvoke = [&](const List& arguments) -> Value {
        // The answer is noted before the throw, so the list shows that the call arrived even
        // though it fails.
        answers.push_back(arguments.at(0));
        throw Error("The game's own fault");
    };
    send("ask", {{"Button1", "Yes"}, {"Button2", "No"}, {"Callback", callback}});
    // The icon is a number and the callback is text, not a function. The toast must still come,
    // without an image, and its button must still close it.
    send("wide", {{"Button1", "OK"}, {"Icon", 7}, {"Callback", "none"}});
    wait(0.8);
    EXPECT_FALSE(find("NotificationImage"));
    // Both toasts have a "Button1"; the one found first belongs to "ask". Firing the event
    // directly reaches the buttons even while their toast leaves. The second "Button1" adds no
    // answer, but "Button2" still gives its own.
    for (const char* button : {"Button1", "Button1", "Button2"})
        get<TextButton>(button)->Clicked.fire();
    wait(0.4);
    EXPECT_EQ(answers, (List{"Yes", "No"}));
    EXPECT_EQ(standing(), Texts{"wide@-103"});
    // With "ask" gone, "Button1" is now the one in "wide", where a single button takes the whole
    // width.
    EXPECT_EQ(get("Button1")->AbsoluteSize, (Vec2{198, 32}));
    click("Button1");
    wait(0.4);
    EXPECT_FALSE(find("Notifcation"));
}

TEST_F(Toasts, TellOfPointsBadgesAndGraphics)
{
    // The local player is user 10, so the award to 11 makes no toast, and neither does one of 0
    // points. The others cover the singular, the plural and a loss, which is told as a positive
    // number.
    for (const PointsAward award : {PointsAward{10, 0}, {11, 5}, {10, 1}, {10, 20}, {10, -3}})
        notices.PointsAwarded.fire(award);
    EXPECT_EQ(takeToasts(), (Texts{"Point Awarded: You received 1 point!", "Points Awarded: You received 20 points!",
                                   "Points Lost: You lost 3 points!"}));

    client.hooks.set("PointsNotificationsActive", false);
    // Only a real boolean switches a kind off. The text "false" is ignored, so the badge of user
    // 10 still makes a toast below, while the point does not.
    client.hooks.set("BadgesNotificationsActive", "false");
    EXPECT_EQ(client.hooks.get("PointsNotificationsActive"), Value(false));
    notices.PointsAwarded.fire({10, 1});
    notices.BadgeAwarded.fire({11, "Not ours"});
    notices.BadgeAwarded.fire({10, "Well done"});
    // A title that is not text makes no toast.
    client.hooks.set("SendNotification", Record{{"Title", 1}, {"Text", "No title"}});
    EXPECT_EQ(takeToasts(), Texts{"Badge Awarded: Well done"});

    // The number is the level before the change: up from 9 tells of 10, down from 10 tells of 9.
    // Up from 0 or from 10 tells nothing.
    for (const QualityRequest request : {QualityRequest{true, 0}, {true, 9}, {true, 10}, {false, 10}})
        client.services.get<Renderer>().QualityChangeRequested.fire(request);
    EXPECT_EQ(takeToasts(), (Texts{"Graphics Quality: Increased to (10)", "Graphics Quality: Decreased to (9)"}));
}

TEST_F(Toasts, AFriendRequestIsAnsweredOnceAndADeclinedSenderStaysQuiet)
{
    const auto bob = game.join("Bob", 11);
    const auto cid = game.join("Cid", 12);
    // A request between two other players must not make a toast here.
    community.requestFriendship(bob, cid);
    community.requestFriendship(bob, player);
    wait(0.4);
    click("DeclineButton");
    // Accepting right after the decline, while the toast is still leaving, must not undo the first
    // answer.
    get<TextButton>("AcceptButton")->Clicked.fire();
    wait(0.4);
    EXPECT_EQ(community.friendStatus(10, 11), FriendStatus::NotFriend);
    community.requestFriendship(bob, player);
    EXPECT_EQ(takeToasts(), Texts());

    community.requestFriendship(cid, player);
    wait(0.4);
    click("AcceptButton");
    // The toasts are read right after the click, so the answered request is still in the frame
    // beside the news it led to.
    EXPECT_EQ(takeToasts(), (Texts{"Cid: Sent you a friend request!", "New Friend: You are now friends with Cid!"}));
}

TEST(FriendRequestToasts, ADeclinedSenderIsForgottenOnceTheyLeave)
{
    Play play(BARE);
    notifications::ToastSources* sources = nullptr;
    play.client.runScript("Toasts", play.client.root, [&](Script& script) {
        // The script keeps both objects; the test only borrows a pointer, which stays null until
        // the script's body has run.
        auto& toasts = script.keep<notifications::ToastQueue>(play.client);
        sources = &script.keep<notifications::ToastSources>(play.client, toasts, false);
    });
    play.step();
    auto& community = play.game.backends.get<host::LocalCommunity>();
    std::vector<Ref<Player>> senders;
    // Each request is shown, declined and gone before the next, so "DeclineButton" can only mean
    // the current sender's.
    for (const std::int64_t userId : {11, 12, 13}) {
        senders.push_back(play.game.join(numberedName("P", userId), userId));
        community.requestFriendship(senders.back(), play.player);
        play.wait(0.4);
        play.click("DeclineButton");
        play.wait(0.4);
    }
    ASSERT_EQ(sources->declinedSenderCount(), 3);
    play.game.leave(senders[0]);
    play.game.leave(senders[1]);
    EXPECT_EQ(sources->declinedSenderCount(), 1);

    // The toast outlives its sender's stay, and a decline then has no one left to keep quiet.
    const auto passer = play.game.join("P14", 14);
    community.requestFriendship(passer, play.player);
    play.wait(0.4);
    play.game.leave(passer);
    play.click("DeclineButton");
    play.wait(0.4);
    EXPECT_EQ(sources->declinedSenderCount(), 1);
}

TEST_F(Toasts, NoneComeFromABlockedPlayer)
{
    const auto bob = game.join("Bob", 11);
    const auto cid = game.join("Cid", 12);
    BlockingUtility& blocking = require<PlayerDropDown>().CreateBlockingUtility();
    finish([&] { blocking.BlockPlayerAsync(bob); });
    // The step after creating the remote event gives the script a chance to find it and connect
    // before anything is fired.
    const auto newFollower = Create<RemoteEvent>({prop::Name = "NewFollower", prop::Parent = world->coreStorage});
    step();
    for (const auto& other : {bob, cid}) {
        newFollower->fireClient(server, player, {other});
        community.requestFriendship(other, player);
    }
    wait(0.2);
    // The follower event is fired first, yet its toast comes second, so the expected order is not
    // that of the calls.
    EXPECT_EQ(takeToasts(), (Texts{"Cid: Sent you a friend request!", "New Follower: Cid is now following you!"}));

    // Bob has already asked, so asking him back makes the two friends at once. The friendship
    // holds, but no toast tells of it while he is blocked.
    community.requestFriendship(player, bob);
    EXPECT_EQ(community.friendStatus(10, 11), FriendStatus::Friend);
    EXPECT_EQ(takeToasts(), Texts());
}

// One waits for a place behind three toasts, another has its place and waits for its turn to slide in.
TEST_F(Toasts, NoneComesOnScreenFromAPlayerBlockedWhileItWaited)
{
    const auto bob = game.join("Bob", 11);
    const auto cid = game.join("Cid", 12);
    BlockingUtility& blocking = require<PlayerDropDown>().CreateBlockingUtility();
    const auto newFollower = Create<RemoteEvent>({prop::Name = "NewFollower", prop::Parent = world->coreStorage});
    step();
    send("a", {{"Duration", 2}});
    send("b", {{"Duration", 2}});
    community.requestFriendship(cid, player);
    community.requestFriendship(bob, player);
    newFollower->fireClient(server, player, {bob});
    newFollower->fireClient(server, player, {cid});
    // Long enough for the events to arrive, but too short for the third toast to get its turn, so
    // both blocks fall while the toasts wait.
    wait(0.1);
    for (const auto& sender : {bob, cid})
        run([&, sender] { blocking.BlockPlayerAsync(sender); });

    EXPECT_EQ(cameOnScreen(12), (Texts{"a", "b"}));
    // The requests must be gone from the tree as well, not merely kept off screen.
    EXPECT_FALSE(find("AcceptButton"));
}

// Bob's toasts wait behind three others while Ann blocks him and he leaves. Blocks are of the user, who may be back
// under another name.
TEST_F(Toasts, NoneComesOnScreenFromABlockedPlayerWhoLeftWhileItWaited)
{
    using Act = std::function<void(BlockingUtility&, Ref<Player>&)>;
    const Act block = [](BlockingUtility& blocking, Ref<Player>& bob) { blocking.BlockPlayerAsync(bob); };
    const Act unblock = [](BlockingUtility& blocking, Ref<Player>& bob) { blocking.UnblockPlayerAsync(bob); };
    // Nothing here holds on to one who left.
    const Act leave = [this](BlockingUtility&, Ref<Player>& bob) {
        game.leave(bob);
        bob = nullptr;
    };
    const Act rejoin = [this](BlockingUtility&, Ref<Player>& bob) { bob = game.join("Bobby", 11); };
    const Texts others{"a", "b", "c"};
    // "New Friend" comes before "New Follower", although the follower event is fired first.
    const Texts all{"a", "b", "c", "New Friend", "New Follower"};
    const struct {
        std::string name;
        std::vector<Act> acts;
        Texts seen;
    } cases[] = {
        {"blocked, then leaves", {block, leave}, others},
        {"blocked, leaves, and is blocked again under another name", {block, leave, rejoin, block}, others},
        {"unblocked and blocked again, then leaves", {block, unblock, block, leave}, others},
        {"unblocked under another name", {block, leave, rejoin, unblock}, all},
        {"unblocked, then leaves", {block, unblock, leave}, all},
    };
    BlockingUtility& blocking = require<PlayerDropDown>().CreateBlockingUtility();
    const auto newFollower = Create<RemoteEvent>({prop::Name = "NewFollower", prop::Parent = world->coreStorage});
    for (const auto& [name, acts, seen] : cases) {
        SCOPED_TRACE(name);
        Ref<Player> bob = game.join("Bob", 11);
        step();
        for (const auto& title : others)
            send(title, {{"Duration", 2}});
        newFollower->fireClient(server, player, {bob});
        // The two requests cross, which makes a friendship and so a "New Friend" toast instead of
        // a question with buttons.
        community.requestFriendship(player, bob);
        community.requestFriendship(bob, player);
        wait(0.1);
        for (const Act& act : acts)
            finish([&] { act(blocking, bob); });
        EXPECT_EQ(cameOnScreen(12), seen);

        // The cases share one community and one list of blocks, so user 11 must be back to have
        // both undone. Otherwise a friendship or block would reach into the next case.
        if (!bob)
            bob = game.join("Bob", 11);
        community.revokeFriendship(player, bob);
        finish([&] { blocking.UnblockPlayerAsync(bob); });
        game.leave(bob);
    }
}

TEST_F(Toasts, StandStillWhileTheGamepadIsInThem)
{
    send("old", {{"Button1", "A"}, {"Duration", 1}});
    send("new", {{"Button2", "B"}, {"Duration", 1}});
    wait(0.8);
    radialEvent->fire({true});
    // Entering by gamepad selects a button of the newest toast, not of the oldest.
    EXPECT_TRUE(client.selection.is(get("Button2")));
    send("late");
    wait(1);
    // Both durations of 1 second have passed, yet neither toast leaves and "late" does not enter.
    // Two toasts with buttons stand at 103 and 206.
    EXPECT_EQ(standing(), (Texts{"old@-206", "new@-103"}));

    key(Key::PadB);
    wait(0.4);
    // Leaving the selection lets time go on: the two overdue toasts go and "late" takes the lowest
    // place.
    EXPECT_EQ(standing(), Texts{"late@-68"});
    EXPECT_FALSE(client.actions.isBound("LeaveNotificationSelection"));

    // "late" has no button to select, so the player is told there is nothing, and the area is not
    // held still: "later" still comes in.
    radialEvent->fire({true});
    send("later");
    wait(0.8);
    EXPECT_THAT(drawnTexts(), testing::Contains("You have no notifications"));
    EXPECT_EQ(standing().size(), 2);
}

TEST_F(Toasts, ABannerStandsApartForFiveSeconds)
{
    notices.CoreNotice.fire("Saved", "Your picture is saved");
    wait(4.9);
    EXPECT_EQ(client.root->findChild<Frame>("Notifcation")->Position, (Dim2{0.25, 0, 0, 0}));
    // The waits bracket the limit: the banner is there at 4.9 seconds and gone at 5.1.
    wait(0.2);
    EXPECT_FALSE(find("Notifcation"));
}

TEST_F(Toasts, OneClickConsentsToOneRequestOnly)
{
    const auto tutorial = Create<Frame>();
    client.services.get<CenterDialogs>().add(
        tutorial, CenterDialogKind::Unsolicited, [=] { tutorial->Visible = true; }, [=] { tutorial->Visible = false; });
    notices.ConfirmationRequested.fire({"May this game create a new place in your inventory?", "Yes", "No"});
    EXPECT_EQ(get<TextLabel>("PopupText")->FontSize, 24);
    // A second request replaces the first one's text and buttons, and the first is answered with
    // no at once. The click then consents to the second alone, giving the answers false, true.
    notices.ConfirmationRequested.fire({"Second?", "Sure", "Never"});
    EXPECT_FALSE(tutorial->Visible);
    EXPECT_EQ(text("PopupText") + text("PopupAcceptButton") + text("PopupDeclineButton"), "Second?SureNever");

    click("PopupAcceptButton");
    EXPECT_EQ(calls("AnswerConfirmation"), (std::vector<List>{{false}, {true}}));
    EXPECT_FALSE(isOnScreen("PopupFrame"));
    // The dialog that gave way to the popup comes back once the last request is answered.
    EXPECT_TRUE(tutorial->Visible);
}

TEST(ToastsElsewhere, WithoutFlagsOnATelevisionOnlyCoreComponentsAreHeard)
{
    Desk desk(DeviceKind::Tv, {});
    desk.send("game");
    // Without the flags this write has no effect: the switch still reads true further down. The
    // badge makes no toast all the same.
    desk.client.hooks.set("BadgesNotificationsActive", false);
    desk.notices.BadgeAwarded.fire({10, "Well done"});
    // Core components call a function in the tree with title and text by position, apart from the
    // hook that games use.
    desk.client.root->findChild<BindableFunction>("SendNotification")->invoke({"Core", "Hello"});
    EXPECT_EQ(desk.takeToasts(), Texts{"Core: Hello"});
    EXPECT_EQ(desk.client.hooks.get("BadgesNotificationsActive"), Value(true));

    desk.client.router.setGamepadConnected(InputType::Gamepad1, false);
    EXPECT_TRUE(desk.isOnScreen("ControllerLostNotice"));
}

} // namespace
} // namespace quelmar::test
