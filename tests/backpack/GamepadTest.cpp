/*
 * Plays the backpack with a gamepad on a television, whose hotbar has ten slots. Each test presses
 * keys through the fixture, then compares the hotbar and inventory as strings or asks where the
 * selection is. The tests cover cycling with the bumpers, moving tools by marks, the hints, and a
 * gamepad that comes and goes.
 */
#include "backpack/BackpackFixture.h"

namespace quelmar::test {
namespace {

class BackpackGamepad : public testing::Test {
protected:
    // The wait keeps this press apart from the next one, since two different bumpers in quick
    // succession count as pressed together.
    std::string bump(Key bumper)
    {
        play.key(bumper);
        play.wait(0.1);
        return play.hotbar();
    }

    void keys(std::initializer_list<Key> sequence)
    {
        for (const Key key : sequence)
            play.key(key);
        play.wait(0.3); // for a marked slot's pulse
    }

    void connect(bool connected) { play.client.router.setGamepadConnected(InputType::Gamepad1, connected); }

    BackpackPlay play{DeviceKind::Tv};
};

TEST_F(BackpackGamepad, BumpersCycleTheToolsAndTogetherPutThemAway)
{
    EXPECT_EQ(bump(Key::PadR1), "");
    play.give("a");
    EXPECT_EQ(bump(Key::PadR1), "a*");
    EXPECT_EQ(bump(Key::PadR1), "a");

    play.giveEach("xbc");
    play.tools["x"]->destroy();
    // The destroyed x leaves slot 2 empty. The steps below wrap round at both ends and pass over
    // that gap from a to b.
    EXPECT_EQ(bump(Key::PadL1), "a*bc");
    EXPECT_EQ(bump(Key::PadL1), "abc*");
    EXPECT_EQ(bump(Key::PadR1), "a*bc");
    EXPECT_EQ(bump(Key::PadR1), "ab*c");
    // Pressed without a wait, so that the R1 that follows makes the pair. The R1 after that takes
    // b, so the cycle does not start over at a.
    play.key(Key::PadL1);
    EXPECT_EQ(bump(Key::PadR1), "abc");
    EXPECT_EQ(bump(Key::PadR1), "ab*c");

    play.toggle();
    // With the inventory open the bumper does not cycle: b stays in hand and c is not reached.
    EXPECT_EQ(bump(Key::PadR1), "a.b*c......");
}

TEST_F(BackpackGamepad, RemovesMarksSwapsAndBacksOut)
{
    play.giveEach("abc");
    play.client.gui.MenuIsOpen = true;
    play.toggle();
    // The first X sends a to the inventory, the second finds slot 1 empty, and the third sends b
    // after moving right.
    keys({Key::PadX, Key::PadX, Key::PadRight, Key::PadX});
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "..c.......|ab");

    // A marks the empty slot 2, Up goes to the inventory, and the second A moves b into the marked
    // slot.
    keys({Key::PadA, Key::PadUp, Key::PadA});
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), ".bc.......|a");
    EXPECT_TRUE(play.client.selection.is(play.slot(2)));
    keys({Key::PadA, Key::PadUp, Key::PadA});
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), ".ac.......|b");

    // B first drops a mark, and the backpack stays open.
    keys({Key::PadDown, Key::PadRight, Key::PadA, Key::PadB});
    EXPECT_TRUE(play.backpack.IsOpen);
    keys({Key::PadA, Key::PadB, Key::PadStart});
    EXPECT_FALSE(play.backpack.IsOpen);
    EXPECT_FALSE(play.client.gui.MenuIsOpen);
    EXPECT_FALSE(play.client.selection.selected());
    // Closed, the hotbar centres its two shown tools: ten slots of 100 with gaps of 5 take 1055,
    // two take 205, and half the difference is 425.
    EXPECT_EQ(play.slot(2)->Position, Dim2(0, 425, 0, 5)) << "the mark's pulse must not put it back at its old place";
    EXPECT_EQ(play.slot(2)->AbsoluteSize, Vec2(100, 100));
}

TEST_F(BackpackGamepad, KeepsASelectionWhenTheSelectedToolLeaves)
{
    play.give("a");
    play.toggle();
    // Sends a to the inventory, selects it there and marks it. With the mark still set, the single
    // B below would only drop it.
    keys({Key::PadX, Key::PadUp, Key::PadA});
    play.game.respawn(play.player);
    EXPECT_TRUE(play.client.selection.is(play.slot(1)));
    play.key(Key::PadB);
    EXPECT_FALSE(play.backpack.IsOpen) << "the mark has gone with its slot";
}

TEST_F(BackpackGamepad, HintsSpanTheInventoryAfterGamepadInputOnly)
{
    play.toggle();
    const Rect inventory = play.get("Inventory")->bounds();
    const auto hints = play.get("GamepadHintsFrame")->children<Frame>();
    EXPECT_TRUE(play.isOnScreen("GamepadHintsFrame"));
    EXPECT_FALSE(play.isOnScreen("Inventory/Search"));
    EXPECT_EQ(hints.front()->bounds().Min, inventory.Min - Vec2(0, 95));
    EXPECT_NEAR(hints.back()->bounds().Max.X, inventory.Max.X, 0.01);

    // Closes and reopens by keyboard, which makes the keyboard the latest input.
    play.key(Key::Backquote);
    play.key(Key::Backquote);
    EXPECT_FALSE(play.isOnScreen("GamepadHintsFrame"));
    EXPECT_TRUE(play.isOnScreen("Inventory/Search"));
    EXPECT_TRUE(play.client.selection.is(play.slot(1)));
}

TEST_F(BackpackGamepad, AReconnectedGamepadFindsNoStaleBindings)
{
    play.giveEach("ab");
    play.toggle();
    connect(false);
    connect(true);
    play.key(Key::PadX);
    EXPECT_EQ(play.inventory(), "a");

    connect(false);
    play.toggle();
    play.client.switches.set(CoreGuiType::Backpack, false);
    connect(true);
    EXPECT_THAT(play.client.actions.names(),
                testing::Each(testing::AnyOf(testing::Not(testing::StartsWith("QMR")), "QMREscapeMainMenu")));
    play.client.switches.set(CoreGuiType::Backpack, true);
    // The earlier X left a in the inventory, so b is the first tool that the bumper can reach.
    EXPECT_EQ(bump(Key::PadR1), "b*");
}

} // namespace
} // namespace quelmar::test
