/*
 * Plays mouse, touch, keyboard and gamepad input into a client and checks what comes of it:
 * clicks, drags, scrolling, typed text, bound actions and the moving selection. The tests build
 * their objects with the fixture's helper, send input through the play object or straight into the
 * router, and compare what was recorded. Handlers append words to one shared trace as they run, so
 * an expectation on it checks their order and also that nothing else happened. The order of setup
 * matters too: of objects in the same place the later one lies on top, and of actions on the same
 * input the later one gets it.
 */
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    explicit InputTest(DeviceKind device = DeviceKind::Desktop) : play({.device = device, .startsInterface = false}) {}

    // 100 pixels square.
    template <class T>
    Ref<T> add(const std::string& name, Vec2 position, const Ref<Object>& parent = nullptr)
    {
        // Without a parent the object goes straight under the client's root. Objects added at the
        // same position cover each other exactly, the last one on top, which several tests rely
        // on.
        const auto object = Create<T>({
            prop::Name = name,
            prop::Position = Dim2::pixels(position),
            prop::Size = {0, 100, 0, 100},
            prop::Parent = parent ? parent : client.root,
        });
        // A button records its own name when clicked, so a test need not connect anything, and an
        // unwanted click shows as an extra word in the trace.
        if (const auto button = as<GuiButton>(object))
            button->Clicked.connect(note(name));
        return object;
    }

    Job note(const std::string& what)
    {
        // The word is copied into the job, which may run long after the caller's string is gone.
        // The trace is reached through the fixture, so the job must not run after the test has
        // ended.
        return [this, what] { trace.push_back(what); };
    }

    // Declared before the reference below, which is bound to a member of it: members are
    // initialised in the order of their declaration.
    Play play;
    Client& client = play.client;
    std::vector<std::string> trace;
};

class TouchTest : public InputTest {
protected:
    TouchTest() : InputTest(DeviceKind::Tablet) {}
};

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheTopmostActiveObject)
{
    add<TextButton>("covered", {0, 0});
    add<TextButton>("top", {0, 0});
    add<TextButton>("beside", {100, 0});
    // The last one added lies over "top" but is not active: it still hears the press, while the
    // click goes through to the button beneath it.
    const auto inactive = add<TextButton>("inactive", {0, 0});
    inactive->Active = false;
    inactive->Pressed.connect(note("inactive pressed"));

    play.click("top");
    // A press on one button and a release on another click neither, so the trace keeps just the
    // two words of the full click before.
    play.press("beside");
    play.release("top");
    EXPECT_THAT(trace, ElementsAre("inactive pressed", "top"));
    // The router's answer tells whether the GUI took the button. The pointer is still over "top"
    // here, hence true; at 500, 500 there is no object, hence false for the release.
    EXPECT_TRUE(client.router.mouseButton(InputType::MouseButton1, true));
    play.move({500, 500});
    EXPECT_FALSE(client.router.mouseButton(InputType::MouseButton1, false));
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnButton)
{
    TextButton* button = add<TextButton>("Doomed", {0, 0}).get();
    play.run([&] {
        // The string belongs to the closure, which the button's own connection holds. Destroying
        // the button drops that connection while the handler is still running, so the closure has
        // to be kept alive until the handler returns.
        button->Clicked.connect([&, word = std::string("a capture that must outlive the button")] {
            button->destroy();
            // Suspends the handler after its button is destroyed. The lines below it then read the
            // captured string and the button's name, and are expected to have run once the next
            // move is played.
            client.tasks.wait();
            trace.push_back(button->Name.get() + ": " + word);
        });
    });
    play.click("Doomed");
    play.move({500, 500});
    EXPECT_THAT(trace, ElementsAre("Doomed", "Doomed: a capture that must outlive the button"));
}

TEST_F(InputTest, AFrameIsEnteredWhileThePointerIsOnItsChild)
{
    const auto frame = add<Frame>("frame", {0, 0});
    add<TextButton>("child", {0, 0}, frame);
    frame->PointerEntered.connect(note("entered"));
    frame->PointerLeft.connect(note("left"));
    // The inset shifts the square down to between 36 and 136. Of the three points, 20 lies above
    // it, 130 inside and 140 below, so the frame is entered once and left once although its child
    // covers it fully.
    client.screen.setInset({.top = 36});

    play.move({50, 20});
    play.move({50, 130});
    play.move({50, 140});
    EXPECT_THAT(trace, ElementsAre("entered", "left"));
}

TEST_F(InputTest, ADragEndsAlsoAfterTheObjectWasMovedAndMadeUndraggable)
{
    const auto slot = add<TextButton>("slot", {0, 0});
    slot->Draggable = true;
    slot->DragEnded.connect(note("dropped"));
    // Even a click without any movement ends a drag on a draggable object, and the drop is
    // reported before the click.
    play.click("slot");

    play.press("slot");
    // Both changes come in the middle of the drag. It must still follow the pointer and end: from
    // the slot's middle at 50, 50 to 250, 70 is a move by 200, 20. The second release brings a
    // drop but no click.
    Set(slot, {prop::Draggable = false, prop::Parent = add<Frame>("other", {0, 0})});
    play.release({250, 70});
    EXPECT_EQ(slot->Position, Dim2(0, 200, 0, 20));
    EXPECT_THAT(trace, ElementsAre("dropped", "slot", "dropped"));
}

TEST_F(InputTest, AScrollingFrameFollowsTheWheelAndItsBarWithinTheCanvas)
{
    const auto frame = add<ScrollingFrame>("list", {0, 0});
    frame->CanvasSize = {0, 0, 0, 200};
    const auto row = add<Frame>("row", {0, 100}, frame);

    play.move("list");
    // The canvas is 200 high in a view of 100, so scrolling stops at 100 however far the wheel
    // turns. The row, at 100 on the canvas, then lies at the top of the view.
    play.wheel(-5);
    EXPECT_EQ(row->AbsolutePosition, Vec2());
    // Half of the canvas is in view, so the bar's handle is 50 high and, scrolled to the end,
    // spans 50 to 100. Dragging it up by 25 of its 50 pixels of travel takes the canvas back by
    // half of its 100, to 50.
    play.press({95, 75});
    play.release({95, 50});
    EXPECT_EQ(frame->CanvasPosition, Vec2(0, 50));
    // Shrinking the canvas leaves only 10 to scroll, and the position of 50 is brought back to
    // that at once, without a frame in between.
    frame->CanvasSize = {0, 0, 0, 110};
    EXPECT_EQ(frame->CanvasPosition, Vec2(0, 10));
}

TEST_F(TouchTest, AFingerThatScrollsDoesNotClickAndEachFingerIsItsOwnInput)
{
    const auto frame = add<ScrollingFrame>("list", {0, 0});
    add<TextButton>("row", {0, 0}, frame);
    // The finger goes up by 40 and the canvas follows by as much. It begins and ends on the row,
    // yet scrolling has used up the press, so the row is not clicked.
    play.press({50, 80});
    play.release({50, 40});
    EXPECT_EQ(frame->CanvasPosition, Vec2(0, 40));
    EXPECT_THAT(trace, IsEmpty());

    add<TextButton>("left", {200, 0});
    add<TextButton>("right", {400, 0});
    // Two fingers overlap, the second lifted first. Each release must be matched with the press of
    // the same finger number; with one shared press, the second finger would disturb the click of
    // the first.
    client.router.touch(1, InputState::Begin, {250, 50});
    client.router.touch(2, InputState::Begin, {450, 50});
    client.router.touch(2, InputState::End, {450, 50});
    client.router.touch(1, InputState::End, {250, 50});
    EXPECT_THAT(trace, ElementsAre("right", "left"));
}

TEST_F(InputTest, AFocusedBoxEditsWholeCharactersAndKeepsKeysFromCoreActions)
{
    const auto box = add<TextBox>("box", {0, 0});
    client.actions.bindPress("Focus", {Key::Slash}, [&] { box->captureFocus(); });
    client.actions.bindPress("Back", {Key::Backspace}, note("action"));

    // The action focuses the box while the key goes down, and the same key press then delivers its
    // character. That slash must not end up in the box.
    play.user.keyDown(Key::Slash);
    play.type("/");
    // The line break becomes a space, giving "a€ b" with the cursor at the end. Two steps left and
    // Backspace remove the whole "€", though it is several bytes long; Home and Delete remove the
    // "a", and "é" is typed before the remaining " b".
    play.type("a€\nb");
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete})
        play.key(key);
    play.type("é");
    EXPECT_EQ(box->Text, "é b");
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(InputTest, EveryWayOfLosingTheFocus)
{
    const auto holder = add<Frame>("holder", {0, 0});
    const auto box = add<TextBox>("box", {0, 0}, holder);
    box->FocusLost.connect([&](bool byEnter) { trace.push_back(byEnter ? "entered" : "lost"); });
    client.input.Began.connect([&](const Input& input, bool processed) {
        if (input.type == InputType::Keyboard && processed)
            trace.push_back("key");
    });
    // Returns a copy of the trace, cleared before the focus is taken, so each expectation sees
    // only what its own action caused.
    const auto after = [&](const Job& action) {
        trace.clear();
        box->captureFocus();
        action();
        return trace;
    };

    // Return reaches the listeners of input before the box gives up the focus, Escape only
    // afterwards. Both still count as processed, since the box had the focus when the key came.
    EXPECT_THAT(after([&] { play.key(Key::Return); }), ElementsAre("key", "entered"));
    EXPECT_THAT(after([&] { play.key(Key::Escape); }), ElementsAre("lost", "key"));
    EXPECT_THAT(after([&] { play.click({500, 500}); }), ElementsAre("lost"));
    EXPECT_THAT(after([&] { holder->Visible = false; }), ElementsAre("lost"));
    // The holder is still hidden from the step before, and the box takes the focus all the same.
    // Destroying comes last because the box cannot be used again.
    EXPECT_THAT(after([&] { holder->destroy(); }), ElementsAre("lost"));
}

TEST_F(InputTest, OnlyTheLatestActionThatNamesAnInputGetsIt)
{
    client.actions.bindPress("Old", {Key::W}, note("old"));
    // Bound later than "Old" and naming the same key by the character's action, this takes W and
    // does nothing with it.
    client.actions.swallow("Freeze", {CharacterAction::Forward});
    play.key(Key::W);
    // Binding a name again replaces its action and makes it the latest, so it now comes before
    // "Freeze". Once it is unbound, "Freeze" swallows W again and the last key leaves no word.
    client.actions.bindPress("Old", {InputType::Keyboard}, note("bound again"));
    play.key(Key::W);
    client.actions.unbind("Old");
    client.actions.unbind("Unknown");
    play.key(Key::W);
    EXPECT_THAT(trace, ElementsAre("bound again"));
}

// While the engine hides the core GUI, the actions of the scripts that live in it are passed over: the game's own
// action beneath gets the input, as does an action of the engine's own code, and they come back with the interface.
TEST_F(InputTest, TheActionsOfAHiddenContainersScriptsArePassedOver)
{
    const auto bindIn = [this](const Ref<Object>& home, const std::string& name, Key key) {
        // Name and key are copied because the script may run after this helper has returned.
        // Binding from inside the script ties the action to the script's home, and the step lets
        // it run before the next one is bound, which fixes their order.
        client.runScript(name, home, [=, this](Script&) { client.actions.bindPress(name, {key}, note(name)); });
        play.step();
    };
    bindIn(client.localPlayer, "game", Key::PadA);
    bindIn(client.root, "prompt", Key::PadA);
    bindIn(client.root, "menu", Key::Escape);
    client.actions.bindPress("engine", {Key::F9}, note("engine"));
    std::vector<bool> processed;
    client.input.Began.connect([&](const Input&, bool taken) { processed.push_back(taken); });

    client.screen.coreGui->setShown(false);
    for (const Key key : {Key::PadA, Key::Escape, Key::F9})
        play.key(key);
    EXPECT_THAT(trace, ElementsAre("game", "engine"));
    // Escape is bound only by the hidden menu, so it passes as not processed, while the other two
    // keys still find an action.
    EXPECT_THAT(processed, ElementsAre(true, false, true));

    trace.clear();
    client.screen.coreGui->setShown(true);
    for (const Key key : {Key::PadA, Key::Escape})
        play.key(key);
    EXPECT_THAT(trace, ElementsAre("prompt", "menu"));
}

// Nor do they hear input begin or change, so that no key walks a hidden menu; they hear it end, so that a press made
// in sight comes to its end.
TEST_F(InputTest, TheScriptsOfAHiddenContainerHearOnlyTheEndsOfInput)
{
    std::vector<std::string> heard;
    const auto listenIn = [&](const Ref<Object>& home, const std::string& name) {
        client.runScript(name, home, [&, name](Script&) {
            // Connecting inside the script makes these the script's own listeners, which is what
            // hiding its home acts on. The name and the word are copied, as the listeners outlive
            // the loop.
            for (const auto& [event, state] : {std::pair{&client.input.Began, " began"},
                                               {&client.input.Changed, " changed"},
                                               {&client.input.Ended, " ended"}})
                event->connect([&, name, state] { heard.push_back(name + state); });
        });
        play.step();
    };
    listenIn(client.localPlayer, "game");
    listenIn(client.root, "menu");

    client.screen.coreGui->setShown(false);
    play.keyDown(Key::Tab);
    // Tilting the stick gives a change of input without a key beginning or ending, so each of the
    // three events is set off by a step of its own.
    play.stick({0.5, 0});
    play.keyUp(Key::Tab);
    EXPECT_THAT(heard, ElementsAre("game began", "game changed", "game ended", "menu ended"));
}

// An action acts only on a press and a release that it both heard, and hiding its GUI forgets a press in progress: the
// release of a press made on the other side of a change goes to whichever action heard the press, or to none.
TEST_F(InputTest, AnActionHearsTheReleaseOnlyOfAPressThatItHeard)
{
    const auto bindIn = [this](const Ref<Object>& home, const std::string& name) {
        client.runScript(name, home, [=, this](Script&) {
            client.actions.bind(name, {Key::Escape}, [=, this](const Input& input) {
                // Changes between press and release are left out, so the trace holds just the two
                // ends.
                if (input.state != InputState::Change)
                    trace.push_back(name + (input.began() ? " pressed" : " released"));
            });
        });
        play.step();
    };
    bindIn(client.localPlayer, "game");
    bindIn(client.root, "menu");
    const auto setHidden = [this](bool hidden) { client.screen.coreGui->setShown(!hidden); };

    // The menu, bound last, hears this press, and hiding forgets it, so the first release goes to
    // nobody. The second press goes to the game, which also gets its release although the menu is
    // back on top by then.
    play.keyDown(Key::Escape);
    setHidden(true);
    play.keyUp(Key::Escape);
    play.keyDown(Key::Escape);
    setHidden(false);
    play.keyUp(Key::Escape);
    EXPECT_THAT(trace, ElementsAre("menu pressed", "game pressed", "game released"));

    trace.clear();
    play.keyDown(Key::Escape);
    // Hidden and shown again while the key is down: the menu is the same as before but no longer
    // knows of the press, so only the full key press that follows brings a release.
    setHidden(true);
    setHidden(false);
    play.keyUp(Key::Escape);
    play.key(Key::Escape);
    EXPECT_THAT(trace, ElementsAre("menu pressed", "menu pressed", "menu released"));
}

// Nothing that a press holds in a container outlives its hiding: a drag goes back to where it began and ends there,
// and no click, by pointer or by gamepad A, comes of the release once the container is back.
TEST_F(InputTest, HidingItsContainerEndsAPressInProgressThere)
{
    const auto slot = add<TextButton>("slot", {0, 0});
    slot->Draggable = true;
    slot->DragEnded.connect([this](Vec2 point) { trace.push_back("dropped at " + std::to_string(int(point.X))); });
    add<TextButton>("button", {200, 0});
    const auto setHidden = [this](bool hidden) { client.screen.coreGui->setShown(!hidden); };

    play.press({50, 50});
    play.move({150, 50});
    // The slot has been dragged by 100. Hiding puts it back and reports the drop at 50, where the
    // press was made, not at 150, where the pointer is.
    setHidden(true);
    EXPECT_EQ(slot->Position, Dim2());
    EXPECT_THAT(trace, ElementsAre("dropped at 50"));
    setHidden(false);
    play.move({250, 50});
    // Released over the slot itself, so a press still remembered would show here as a click or a
    // second drop.
    play.release({50, 50});
    EXPECT_EQ(slot->Position, Dim2());

    play.press("button");
    setHidden(true);
    setHidden(false);
    play.release("button");
    client.selection.select(play.get("button"));
    play.keyDown(Key::PadA);
    setHidden(true);
    setHidden(false);
    play.keyUp(Key::PadA);
    EXPECT_THAT(trace, ElementsAre("dropped at 50"));
    // A fresh click still works, so hiding has dropped only the old presses and not the button's
    // ability to be clicked.
    play.click("button");
    EXPECT_THAT(trace, ElementsAre("dropped at 50", "button"));
}

TEST_F(InputTest, TheSelectionMovesByNeighboursAndNearnessWithinItsGroup)
{
    const auto a = add<TextButton>("a", {0, 0});
    const auto outsider = add<TextButton>("outsider", {150, 0});
    const auto b = add<TextButton>("b", {300, 0});
    const auto c = add<TextButton>("c", {300, 200});
    client.selection.addGroup("Group", {a, b, c});
    c->NeighborUp = outsider;
    // Swallows every key and gamepad input, to show that moving the selection does not depend on
    // what the actions leave over.
    client.actions.swallow("Everything", {InputType::Keyboard, InputType::Gamepad1});
    client.selection.select(a);

    // The outsider at 150 is nearer to the right than "b" at 300, but it is not in the group and
    // is passed over.
    play.key(Key::PadRight);
    EXPECT_TRUE(client.selection.is(b));
    // A negative value tilts the stick down, towards "c", although positions on the screen grow
    // downwards.
    play.stick({0, -1});
    EXPECT_TRUE(client.selection.is(c));
    client.selection.NavigationEnabled = false;
    play.key(Key::Up);
    EXPECT_TRUE(client.selection.is(c));
    client.selection.NavigationEnabled = true;
    // The neighbour that was set by hand wins over the nearest in the group, which would be "b",
    // and may lead out of the group.
    play.key(Key::Up);
    EXPECT_TRUE(client.selection.is(outsider));
    outsider->destroy();
    EXPECT_FALSE(client.selection.selected());
}

TEST_F(InputTest, GamepadAClicksAtItsReleaseWhatWasSelectedAtItsPress)
{
    const auto first = add<TextButton>("first", {0, 0});
    const auto second = add<TextButton>("second", {200, 0});
    second->Verb = "Exit";
    client.gui.VerbInvoked.connect([&](const std::string& verb) { trace.push_back(verb); });
    client.selection.select(first);

    play.keyDown(Key::PadA);
    // The selection changes while the button is held, so neither object has both the press and the
    // release, and nothing is clicked.
    client.selection.select(second);
    play.keyUp(Key::PadA);
    // Return does not click the selected button; only gamepad A does. Its click is then reported
    // before the verb is invoked.
    play.key(Key::Return);
    EXPECT_THAT(trace, IsEmpty());
    play.key(Key::PadA);
    EXPECT_THAT(trace, ElementsAre("second", "Exit"));
}

} // namespace
} // namespace quelmar::test
