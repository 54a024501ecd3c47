/*
 * Plays out talks with dialogs in the world against a running server and client, and checks the
 * choices on offer, the lines spoken, the messages shown and the dialog's InUse mark. That mark is
 * the state that clients, server and game scripts share, and many tests are about who may set or
 * clear it. Talk seats Ann next to a dialog and opens it with a click. Tests about rival claims
 * add Bob, either with the dialog script running or with calls to the server made by hand. The
 * order of steps matters, because a claim reaches the server only when frames pass.
 */
#include "platform/scene/Dialog.h"

#include "Modules/BackpackScript/BackpackScript.h"
#include "Quelmar.h"
#include "platform/services/SpeechService.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto SERVER_FLAG = "FilteringEnabledDialogFix";
constexpr auto PROMPT = "ChatNotificationGui/Background";
constexpr Seconds OPENING = 0.85; // the pause after a short line

// Derives both lines from the name, so a recorded text shows who said it: "a" is asked as "a?" and
// answered with "a!". The follow-up becomes a child of the choice.
Ref<DialogChoice> makeChoice(const std::string& name, const Ref<DialogChoice>& followUp = nullptr)
{
    return Create<DialogChoice>(
        {prop::Name = name, prop::UserLine = name + "?", prop::Response = name + "!", followUp});
}

// Ann beside a dialog, with no other part of the interface.
class Talk : public Play {
public:
    explicit Talk(std::vector<std::string> flags = {SERVER_FLAG}, DeviceKind device = DeviceKind::Desktop)
        : Play({.device = device, .flags = std::move(flags), .startsInterface = false})
    {
        // The scenario leaves the interface out, so the server side is started here in full and
        // the client gets the dialog script alone.
        quelmar::startInterface(server);
        client.startScript("CoreScripts/MainBotChatScript2", client.root);
        // The handler keeps this pointer, so a Talk must stay where it was built.
        client.services.get<SpeechService>().Spoken.connect(
            [this](const Speech& speech) { said.push_back(speech.text); });
        wait(0.2);
    }

    Ref<Dialog> place(const Vec3& position) const
    {
        // "b" is added before "a" on purpose: the tests expect the choices sorted by name, not in
        // the order of their creation.
        auto placed = Create<Dialog>({prop::InitialPrompt = "Hi", makeChoice("b"), makeChoice("a", makeChoice("c"))});
        Create<Part>({prop::Placement = {position}, prop::Parent = world->workspace, placed});
        return placed;
    }

    // Returns once the greeting is over and the choices are up. It needs a prompt on screen, and
    // Ann has to be in reach.
    void open()
    {
        click(PROMPT);
        wait(OPENING);
    }

    std::vector<Ref<TextLabel>> prompts() const
    {
        std::vector<Ref<TextLabel>> shown;
        for (const auto& object : user.findAll("UserPrompt")) {
            // Labels can stay in the tree while hidden, so only those on show count as offered.
            if (as<TextLabel>(object)->isShown())
                shown.push_back(as<TextLabel>(object));
        }
        return shown;
    }

    std::vector<std::string> offered() const
    {
        std::vector<std::string> texts;
        for (const auto& prompt : prompts())
            texts.push_back(prompt->Text);
        return texts;
    }

    // Gives an empty text when no message is up, so a test can compare for that too.
    std::string message() const { return isOnScreen("DialogScriptMessage") ? text("DialogScriptMessage/Text") : ""; }
    void walkTo(const Vec3& position) const { player->Character->findChild<Part>("Torso")->Placement = {position}; }

    std::vector<std::string> said;
    // Placed while the members are built, so the dialog is already in the world when the script
    // starts.
    const Ref<Dialog> dialog = place({4, 0, 0});
};

TEST(Dialogs, AreHeldByMouse)
{
    Talk talk;
    std::vector<std::string> selected;
    talk.dialog->ChoiceSelected.connect(
        [&](const Ref<Player>&, const Ref<DialogChoice>& choice) { selected.push_back(choice->Name); });
    // Replaces the default "Goodbye!" among the choices that follow "a", but not in the first
    // list.
    talk.dialog->findChild<DialogChoice>("a")->GoodbyeText = "Bye";
    talk.open();
    EXPECT_THAT(talk.offered(), ElementsAre("a?", "b?", "Goodbye!"));
    EXPECT_FALSE(talk.isOnScreen(PROMPT));

    talk.click(talk.prompts().at(0));
    EXPECT_THAT(talk.offered(), IsEmpty());
    // The extra second covers the player's own line, which is spoken before the answer.
    talk.wait(1 + OPENING);
    EXPECT_THAT(talk.offered(), ElementsAre("c?", "Bye"));
    talk.click(talk.prompts().at(1));
    EXPECT_THAT(talk.said, ElementsAre("Hi", "a?", "a!", "Bye"));
    // Saying goodbye is spoken but not reported as a choice.
    EXPECT_THAT(selected, ElementsAre("a"));
}

TEST(Dialogs, AreHeldByGamepad)
{
    Talk talk({SERVER_FLAG}, DeviceKind::Tv);
    EXPECT_TRUE(talk.isOnScreen("ActivationButton"));
    talk.key(Key::PadX);
    talk.wait(OPENING);
    EXPECT_EQ(talk.get("UserDialogArea")->AbsoluteSize->X, 500);
    talk.key(Key::PadDown);
    // The selection starts on the first choice, so one press down lands on "b?".
    EXPECT_EQ(talk.user.findOnScreen("QMRchatDialogSelectionButton")->Parent, talk.prompts().at(1)->Parent.get());
    talk.key(Key::PadA);
    talk.wait(1 + OPENING);
    EXPECT_THAT(talk.said, ElementsAre("Hi", "b?", "b!"));
    // "b" has no follow-up, so its answer ends the talk, and neither the bound action nor the
    // selection may outlive it.
    EXPECT_FALSE(talk.client.actions.isBound("Nothing") || talk.client.selection.selected());

    talk.wait(5.1);
    EXPECT_TRUE(talk.client.actions.isBound("StartDialogAction"));
    // Moving the mouse takes the player off the gamepad, and the button prompt goes with it.
    talk.move({5, 5});
    EXPECT_FALSE(talk.client.actions.isBound("StartDialogAction") || talk.isOnScreen("ActivationButton"));
}

TEST(Dialogs, AreFreedOnEveryWayOutWithAndWithoutTheServer)
{
    struct WayOut {
        void (*take)(Talk&);
        const char* message;
        // Whether the mark is already clear 0.3 seconds after the way out. In the other cases it
        // stays a while longer and is gone after the 5 seconds below.
        bool freesAtOnce;
    };
    const WayOut ways[]{
        {[](Talk& talk) { talk.click(talk.prompts().back()); }, "", false},
        {[](Talk& talk) {
             // The dialog stands at 4, so this puts 25 between it and Ann, which is out of reach.
             talk.walkTo({29, 0, 0});
         },
         "Chat ended because you walked away", false},
        {[](Talk& talk) { talk.game.step(14s); }, "Chat ended because you didn't reply", true},
    };
    for (const bool tellsServer : {true, false}) {
        for (const WayOut& way : ways) {
            Talk talk({tellsServer ? SERVER_FLAG : ""});
            talk.open();
            way.take(talk);
            talk.wait(0.3);
            EXPECT_EQ(talk.message(), way.message);
            EXPECT_EQ(talk.dialog->InUse, !way.freesAtOnce);
            EXPECT_THAT(talk.offered(), IsEmpty());
            talk.game.step(5s);
            talk.step(2);
            EXPECT_TRUE(talk.isOnScreen(PROMPT)) << way.message;
            EXPECT_EQ(talk.message(), "");
        }
    }

    Talk talk;
    talk.open();
    // No frame passes before the check, so the leave itself has to clear the mark.
    talk.game.leave(talk.player);
    EXPECT_FALSE(talk.dialog->InUse);
}

TEST(Dialogs, AnotherPlayerCanNeitherFreeNorTakeOneInUse)
{
    Talk talk;
    // Bob runs no dialog script, so the only calls from his client are those that send makes.
    Seat bob(talk, "Bob", 11, BARE);
    const auto send = [&](const List& arguments) {
        talk.world->coreStorage->findChild<RemoteEvent>("SetDialogInUse")->fireServer(bob.client, arguments);
        talk.step(2);
    };
    talk.open();
    send({talk.dialog, false});
    send({talk.dialog, true});
    // If the server had noted Bob's claim, his leaving would now free Ann's dialog.
    talk.game.leave(bob.player);
    talk.step(2);
    EXPECT_TRUE(talk.dialog->InUse);
    EXPECT_EQ(talk.message(), "");
    EXPECT_THAT(talk.offered(), ElementsAre("a?", "b?", "Goodbye!"));
}

// Ann starts a talk within reach and is out of it by the time the server hears her claim.
TEST(Dialogs, AClaimThatTheServerRefusesEndsTheTalkAndLeavesTheDialogFree)
{
    Talk talk({SERVER_FLAG}, DeviceKind::Tv);
    Seat bob(talk, "Bob", 11, BARE);
    bob.client.startScript("CoreScripts/MainBotChatScript2", bob.client.root);
    talk.wait(0.2);
    // Goes to the user directly, since talk.key would run a frame. Ann is thus out of reach before
    // the server handles the claim.
    talk.user.keyDown(Key::PadX);
    talk.walkTo({29, 0, 0});
    talk.step(2);
    EXPECT_FALSE(talk.dialog->InUse);
    EXPECT_EQ(talk.message(), "Chat ended because you walked away");
    EXPECT_FALSE(talk.client.actions.isBound("Nothing"));
    talk.wait(2);
    EXPECT_TRUE(talk.isOnScreen(PROMPT));

    // Bob can open the dialog only if the refused claim left no mark behind.
    bob.click(PROMPT);
    talk.wait(OPENING);
    EXPECT_TRUE(talk.dialog->InUse);
    EXPECT_TRUE(bob.isOnScreen("UserDialogArea"));
}

// Bob's client lies: it claims and frees dialogs whatever it has seen, from near and from far.
TEST(Dialogs, AClaimNeitherTakesNorFreesAMarkThatTheGameSet)
{
    Talk talk;
    Seat bob(talk, "Bob", 11, BARE);
    const auto send = [&](const List& arguments) {
        talk.world->coreStorage->findChild<RemoteEvent>("SetDialogInUse")->fireServer(bob.client, arguments);
        talk.step(2);
    };
    const auto busy = talk.place({-4, 0, 0});
    // Sets the marks as a game script would, with no player behind them.
    talk.runOnServer([&] { talk.dialog->InUse = busy->InUse = true; });
    for (const auto& dialog : {talk.dialog, busy}) {
        // The first spot is 1 from the busy dialog and 7 from the other; the second is far from
        // both.
        for (const Vec3& standing : {Vec3{-3, 0, 0}, Vec3{60, 0, 0}}) {
            bob.player->Character->findChild<Part>("Torso")->Placement = {standing};
            send({dialog, true});
            // Follows the claim on purpose: had the server recorded that claim, this call would
            // clear the game's mark.
            send({dialog, false});
            EXPECT_TRUE(dialog->InUse) << standing.X;
        }
    }
    // Has no part and so no position to measure a distance from.
    const auto unplaced = Create<Dialog>();
    send({unplaced, true});
    EXPECT_FALSE(unplaced->InUse);
    talk.game.leave(bob.player);
    send({busy, false});
    send({unplaced, true});
    EXPECT_TRUE(talk.dialog->InUse && busy->InUse);
    EXPECT_FALSE(unplaced->InUse);

    // Once the game clears its own mark Ann can talk, so Bob's calls left nothing that blocks her.
    talk.runOnServer([&] { talk.dialog->InUse = false; });
    talk.open();
    EXPECT_TRUE(talk.dialog->InUse);
    EXPECT_THAT(talk.offered(), ElementsAre("a?", "b?", "Goodbye!"));
}

// Ann's claim is on its way when she leaves, so the server hears it from a player who is gone.
TEST(Dialogs, ALeaveFreesTheMarkOfAClaimStillOnItsWay)
{
    Talk talk({SERVER_FLAG}, DeviceKind::Tv);
    Seat bob(talk, "Bob", 11, BARE);
    bob.client.startScript("CoreScripts/MainBotChatScript2", bob.client.root);
    talk.wait(0.2);
    talk.user.keyDown(Key::PadX);
    // The client sets the mark at once, before any frame has carried its claim to the server.
    ASSERT_TRUE(talk.dialog->InUse);
    talk.game.leave(talk.player);
    talk.wait(20);
    EXPECT_FALSE(talk.dialog->InUse);

    bob.click(PROMPT);
    talk.wait(OPENING);
    EXPECT_TRUE(talk.dialog->InUse);
    EXPECT_TRUE(bob.isOnScreen("UserDialogArea"));
}

TEST(Dialogs, OneAtATimeAndAnEndedOneNeverSpeaksAgain)
{
    Talk talk;
    const auto other = talk.place({-4, 0, 0});
    // Takes long to say, so the talk is still in its greeting when it is ended below.
    talk.dialog->InitialPrompt = std::string(100, '.');
    // Leaves the other dialog with "a" alone, which tells its list of choices from the first
    // one's.
    other->findChild("b")->destroy();
    talk.click(PROMPT);
    talk.key(Key::PadB);
    talk.key(Key::PadX);
    EXPECT_FALSE(other->InUse);

    talk.dialog->InUse = false;
    talk.dialog->Parent = nullptr;
    talk.open();
    // Gives the long greeting's pause time to run out. Choices of the ended talk would show up in
    // the list below.
    talk.wait(2.5);
    EXPECT_THAT(talk.offered(), ElementsAre("a?", "Goodbye!"));
}

TEST(Dialogs, AGameScriptMayEndOneOnHearingOfAChoice)
{
    Talk talk;
    // Clears the mark while the choice is still being handled, so the answer "a!" must not follow.
    talk.dialog->ChoiceSelected.connect([&] { talk.dialog->InUse = false; });
    talk.open();
    talk.click(talk.prompts().at(0));
    talk.wait(1 + OPENING);
    EXPECT_THAT(talk.said, ElementsAre("Hi", "a?"));
    EXPECT_THAT(talk.offered(), IsEmpty());
}

TEST(Dialogs, OfferFourChoicesByNameAndObeyTheGoodbyeSwitch)
{
    Talk talk({"GoodbyeChoiceActiveProperty"}, DeviceKind::Phone);
    const auto controls = Create<Frame>({prop::Name = "TouchControlFrame"});
    Create<ScreenGui>({prop::Name = "TouchGui", prop::Parent = talk.client.screen.playerGui, controls});
    // Makes five choices in all. Names compare as text, so "10" comes before "9", and "z" falls
    // out as the fifth.
    Set(talk.dialog, {prop::OffersGoodbye = false, makeChoice("z"), makeChoice("9"), makeChoice("10")});
    talk.open();
    EXPECT_THAT(talk.offered(), ElementsAre("10?", "9?", "a?", "b?"));
    // Four rows of 27 and 18 more give a height of 126; there is no row for goodbye.
    EXPECT_EQ(talk.get("UserDialogArea")->AbsoluteSize, Vec2(250, 4 * 27 + 18));
    EXPECT_FALSE(controls->Visible);
    talk.dialog->InUse = false;
    EXPECT_TRUE(controls->Visible);
}

TEST(Dialogs, OnAPhoneTheChoicesEndShortOfTheHotbar)
{
    // One tool leaves room for the full width of 250. With three the first slot lies further left,
    // and the choices shrink to end 15 short of it.
    for (const int tools : {1, 3}) {
        Talk talk({SERVER_FLAG}, DeviceKind::Phone);
        talk.require<BackpackScript>();
        for (int tool = 0; tool < tools; ++tool)
            Create<Tool>({prop::Name = std::to_string(tool), prop::Parent = talk.player->tools()});
        talk.open();
        const Rect choices = talk.get("UserDialogArea")->bounds();
        const Rect firstSlot = talk.get("Backpack/Hotbar/1")->bounds();
        EXPECT_FALSE(choices.touches(firstSlot)) << tools;
        EXPECT_EQ(choices.size().X, tools == 1 ? 250 : firstSlot.Min.X - 5 - 10) << tools;
    }
}

TEST(Dialogs, TheBillboardFollowsItsDialog)
{
    Talk talk;
    talk.walkTo({29, 0, 0});
    talk.click(PROMPT);
    EXPECT_EQ(talk.message(), "You are too far away to chat!");
    EXPECT_FALSE(talk.dialog->InUse);

    Set(talk.dialog, {prop::Tone = DialogTone::Enemy, prop::Purpose = DialogPurpose::Shop});
    EXPECT_THAT(talk.image(PROMPT), testing::HasSubstr("red"));
    EXPECT_THAT(talk.image("Background/Icon"), testing::HasSubstr("Shop"));

    // Directly under the workspace the dialog has no part to hang its billboard on, so the
    // billboard goes.
    talk.dialog->Parent = talk.world->workspace;
    EXPECT_FALSE(talk.find(PROMPT));
    const auto part = Create<Part>({prop::Parent = talk.world->workspace, talk.dialog});
    EXPECT_EQ(talk.get<Billboard>("ChatNotificationGui")->Adornee, part);
    part->destroy();
    EXPECT_FALSE(talk.find(PROMPT));
}

} // namespace
} // namespace quelmar::test
