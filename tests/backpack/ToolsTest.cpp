/*
 * Checks how tools get, keep and leave their slots, how they are equipped, and when the backpack
 * shows at all. Tools enter through the fixture's `give` or are parented straight to the
 * character, which means in hand. The results are read back from the slots on the screen.
 * Positions follow from slots of 60 with gaps of 5, so neighbours are 65 apart.
 */
#include "platform/scene/Tools.h"
#include "backpack/BackpackFixture.h"
#include "local/LocalKeyboard.h"

namespace quelmar::test {
namespace {

TEST(BackpackTools, KeepTheirSlotsAndTheNextOneFillsTheGap)
{
    BackpackPlay play;
    play.giveEach("abcde");
    for (const char* name : {"a", "c", "d"})
        play.tools[name]->destroy();
    // Closed, the hotbar shows filled slots only and centres them: ten take 655, two take 125, and
    // half the difference is 265. The tool e is still slot 5, though it is drawn second.
    EXPECT_EQ(play.hotbar(), "be");
    EXPECT_EQ(play.slot(2)->Position, Dim2(0, 265, 0, 5));
    EXPECT_EQ(play.slot(5)->Position, Dim2(0, 330, 0, 5));

    // f takes slot 1, the first gap. Once open, the hotbar shows all ten slots, so slot 1 is back
    // at the left edge.
    play.give("f");
    play.tools["b"]->Parent = play.player->Character.get();
    play.toggle();
    EXPECT_EQ(play.hotbar(), "fb*..e.....");
    EXPECT_EQ(play.slot(1)->Position, Dim2(0, 5, 0, 5));
}

TEST(BackpackTools, OverflowIntoAGridThatGrowsScrollsAndClosesUp)
{
    BackpackPlay play(DeviceKind::Phone);
    const auto grid = play.get<ScrollingFrame>("Inventory/ScrollingFrame");
    play.toggle();
    play.giveEach("abcdefghij");
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "abc|defghij");
    // Seven tools in rows of three need three rows: 3 * 65 + 5 = 200. The position of 60 shows
    // that the grid has scrolled down as tools arrived.
    EXPECT_EQ(grid->CanvasSize->Y.Offset, 200);
    EXPECT_EQ(grid->CanvasPosition->Y, 60);

    play.tools["e"]->Parent = play.world->workspace;
    EXPECT_EQ(play.inventory(), "dfghij");
    // The grid has closed up over e, so j is now slot 9, in the third column (5 + 2 * 65) of the
    // second row (5 + 65).
    EXPECT_EQ(play.slot(9)->Position, Dim2(0, 135, 0, 70));
    EXPECT_EQ(grid->CanvasSize->Y.Offset, 135);

    // The old tools go with the old character, so z finds slot 1 free.
    play.game.respawn(play.player);
    play.give("z");
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "z..|");
}

TEST(BackpackTools, AreToggledByDigitsClicksAndTaps)
{
    BackpackPlay play;
    play.giveEach("abcdefghij");
    // Zero stands for the tenth slot.
    play.key(Key::Zero);
    EXPECT_EQ(play.tools["j"]->Parent.get(), play.player->Character.get());
    play.click(play.slot(2));
    EXPECT_EQ(play.hotbar(), "ab*cdefghij");
    // The digit of the tool in hand puts it away, so all ten are in the container again.
    play.key(Key::Two);
    EXPECT_EQ(play.player->tools()->childCount(), 10U);

    BackpackPlay phone(DeviceKind::Phone);
    phone.giveEach("abcd");
    phone.click(phone.slot(3));
    // d is slot 4 but lies in the inventory, where digits do not reach, so c stays in hand.
    phone.key(Key::Four);
    EXPECT_EQ(phone.hotbar(), "abc*");
    EXPECT_FALSE(phone.isOnScreen("Hotbar/Number"));
    phone.client.services.get<Keyboard>().Enabled = true;
    EXPECT_TRUE(phone.isOnScreen("Hotbar/Number"));
}

TEST(BackpackTools, WhileTheTypingFieldIsUpTheHotbarShowsAboveItAndATapOnTheFieldEquipsNothing)
{
    BackpackPlay play(DeviceKind::Phone);
    play.giveEach("abc");
    const auto box = Create<TextBox>({prop::Size = {0, 100, 0, 20}});
    Create<ScreenGui>({box, prop::Parent = play.client.screen.playerGui});
    // Taken before the keyboard comes up, because the hotbar moves and its old place is then
    // covered by the typing field.
    const Vec2 slotAtRest = play.user.centerOf(*play.slot(1));
    play.click(box);

    const Rect field = play.client.screen.keyboardArea();
    ASSERT_TRUE(field.contains(slotAtRest));
    play.click(slotAtRest);
    EXPECT_EQ(play.hotbar(), "abc");
    EXPECT_TRUE(box->hasFocus());
    // The hotbar's bounds are relative to the view, which the keyboard shifts, so the origin is
    // added before comparing with the field.
    EXPECT_LE(play.get("Hotbar")->bounds().moved(play.client.screen.origin()).Max.Y, field.Min.Y);
    play.click(play.slot(1));
    EXPECT_EQ(play.hotbar(), "a*bc");
}

TEST(BackpackTools, ClassicAndOrdinaryOnesReplaceEachOther)
{
    BackpackPlay play;
    // Given first, so the classic tool is slot 1 and the ordinary one slot 2.
    const auto classic = play.give<ClassicTool>("c");
    const auto ordinary = play.give("t");
    play.key(Key::Two);
    play.key(Key::One);
    EXPECT_EQ(play.hotbar(), "c*t");
    // Put in hand without the backpack's doing, and the classic tool must still give way.
    ordinary->Parent = play.player->Character.get();
    EXPECT_EQ(play.hotbar(), "ct*");
    // Backspace leaves an ordinary tool in hand. Further down it does take the classic one out.
    play.key(Key::Backspace);
    EXPECT_EQ(play.hotbar(), "ct*");

    play.key(Key::One);
    play.client.switches.set(CoreGuiType::Backpack, false);
    // With the backpack switched off the digit does nothing, so the classic tool stays active.
    play.key(Key::Two);
    EXPECT_TRUE(classic->Active);
    play.key(Key::Backspace);
    EXPECT_EQ(play.hotbar(), "ct");
}

TEST(BackpackTools, TheStarterToolTakesTheFirstSlotOnce)
{
    BackpackPlay play(DeviceKind::Phone);
    Create<StarterGear>({prop::Parent = play.player, Create<Tool>({prop::Name = "S"})});
    // Makes a new tool with the starter tool's name, already in hand, as it would be after a
    // spawn.
    const auto arriveInHand = [&] { Create<Tool>({prop::Name = "S", prop::Parent = play.player->Character.get()}); };
    play.giveEach("abcd");
    play.key(Key::Two);
    arriveInHand();
    // S pushes the others along by one, so c overflows into the inventory ahead of d, and b is no
    // longer in hand.
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "S*ab|cd");

    play.game.respawn(play.player);
    play.give("e");
    arriveInHand();
    // After the respawn S gets no precedence: e came first and keeps slot 1.
    EXPECT_EQ(play.hotbar(), "eS*");
}

TEST(BackpackTools, AreGatheredFromTheCharacterFirstAndFromALateContainer)
{
    // Uses the plain `Play`, because the character must hold its tool and the container must be
    // gone before the backpack script starts.
    Play play(BARE);
    play.player->tools()->destroy();
    Create<Tool>({prop::Name = "Held", prop::Parent = play.player->Character.get()});
    play.require<BackpackScript>();
    Create<ToolContainer>({prop::Parent = play.player, Create<Tool>({prop::Name = "Late"})});
    EXPECT_EQ(play.text("Hotbar/1/ToolName") + play.text("Hotbar/2/ToolName"), "HeldLate");
}

TEST(BackpackTools, ShowTheirIconOrNameAndTheirTip)
{
    BackpackPlay play;
    const auto tool = play.give("Rope");
    play.move(play.slot(1));
    EXPECT_FALSE(play.isOnScreen("ToolTip"));

    Set(tool, {prop::Icon = "qmrassetid://5000", prop::Tip = "Climb"});
    // The pointer has to leave and enter again for the new tip to show.
    play.move({0, 0});
    play.move(play.slot(1));
    EXPECT_EQ(play.image("Hotbar/1/Icon"), "qmrassetid://5000");
    // The slot's number and the tip are drawn, but not the name, which the icon replaces.
    EXPECT_THAT(play.drawnTexts(), testing::UnorderedElementsAre("1", "Climb"));
    // Five letters of about 5.6 each and 6 of padding make 34.
    EXPECT_NEAR(play.get("Hotbar/1/ToolTip")->AbsoluteSize->X, 5 * 5.6 + 6, 0.5);
}

TEST(Backpack, IsOnlyHiddenByItsSwitchAndByTheTopBar)
{
    BackpackPlay play;
    // A reference, so the checks below see the keys as they are at that moment.
    const auto& reserved = play.local.backends.get<host::LocalKeyboard>().reservedKeys;
    play.key(Key::Backquote);
    EXPECT_EQ(reserved.size(), 11U);

    play.run([&] { play.backpack.TopbarEnabledChanged(false); });
    // Switching everything on must not override the top bar's hiding.
    play.client.switches.set(CoreGuiType::All, true);
    // Ignored while hidden: the inventory was open before and is open again once the top bar
    // returns.
    play.key(Key::Backquote);
    EXPECT_FALSE(play.isOnScreen("Inventory"));
    EXPECT_TRUE(reserved.empty());

    play.run([&] { play.backpack.TopbarEnabledChanged(true); });
    EXPECT_TRUE(play.isOnScreen("Inventory"));
    EXPECT_TRUE(play.client.screen.drawList().freesPointer);
    play.key(Key::Escape);
    EXPECT_FALSE(play.backpack.IsOpen);
    EXPECT_FALSE(play.find("Backpack/Arrow"));
}

TEST(Backpack, HasAnArrowAndClearsTheHealthBarWithoutTheTopBar)
{
    BackpackPlay play(DeviceKind::Desktop, {});
    // The distance from the arrow's lower edge to the bottom of the screen.
    const auto rise = [&] { return play.client.root->AbsoluteSize->Y - play.get("Backpack/Arrow")->bounds().Max.Y; };
    EXPECT_EQ(rise(), 30);
    play.client.switches.set(CoreGuiType::Health, false);
    EXPECT_EQ(rise(), 0);
    play.give("a");
    // The hotbar appears with its first tool and lifts the arrow by a slot and a gap on either
    // side: 60 + 2 * 5.
    EXPECT_EQ(rise(), 70);
    play.toggle();
    EXPECT_EQ(rise(), 390);
    EXPECT_THAT(play.image("Arrow/Icon"), testing::EndsWith("Backpack_Close.png"));
}

} // namespace
} // namespace quelmar::test
