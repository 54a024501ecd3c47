/*
 * Checks the inventory by pointer and by search. The drag tests compare the hotbar and inventory
 * after each drop, including drops whose tool is destroyed or whose interface is hidden midway.
 * The search tests first check the scoring alone, then the order it gives the grid. Phones have
 * three hotbar slots, so there the fourth tool is the first in the inventory.
 */
#include "Modules/BackpackScript/SearchTerms.h"
#include "backpack/BackpackFixture.h"

namespace quelmar::test {
namespace {

TEST(BackpackDrag, MovesAndSwapsToolsByMouseAndByTouch)
{
    for (const auto device : {DeviceKind::Desktop, DeviceKind::Tablet}) {
        BackpackPlay play(device);
        const auto all = [&] { return play.hotbar() + "|" + play.inventory(); };
        play.giveEach("abcd");
        play.drag(1, {5, 5});
        EXPECT_EQ(all(), "abcd|") << "locked while the inventory is closed";

        play.toggle();
        play.key(Key::One);
        play.drag(1, "Inventory");
        // A hotbar tool dropped outside both areas goes to the inventory too. Dragging a there has
        // also put it out of hand, hence no star.
        play.drag(2, {5, 5});
        EXPECT_EQ(all(), "..cd......|ab");
        play.drag(11, {5, 5});
        play.key(Key::Three);
        // A swap within the hotbar keeps c in hand, while the swap below, which sends c to the
        // inventory, puts it away.
        play.drag(3, play.slot(4));
        EXPECT_EQ(all(), "..dc*......|ab");
        play.drag(11, play.slot(4));
        EXPECT_EQ(all(), "..da......|cb");
        // The point halfway between two slots still counts as a drop on a slot, here slot 6.
        play.drag(11, (play.user.centerOf(*play.slot(6)) + play.user.centerOf(*play.slot(7))) / 2);
        EXPECT_EQ(all(), "..da.c....|b");
    }
}

TEST(BackpackDrag, ADoubleClickNeedsSpeedAndAnEmptyHotbarSlot)
{
    BackpackPlay play(DeviceKind::Phone);
    play.giveEach("abcde");
    play.toggle();
    // The hotbar is full, so this quick pair has nowhere to put d.
    play.click(play.slot(4));
    play.click(play.slot(4));
    play.tools["b"]->destroy();
    // Slot 2 is free now, but this click makes no pair with the one before it, nor with the next
    // one 0.5 seconds later. The last two, 0.3 seconds apart, do.
    play.click(play.slot(4));
    play.wait(0.5);
    play.click(play.slot(4));
    EXPECT_EQ(play.hotbar(), "a.c");
    play.wait(0.3);
    play.click(play.slot(4));
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "adc|e");
}

TEST(BackpackDrag, HoldsTheInventoryOpenAndSurvivesToolsThatLeave)
{
    BackpackPlay play(DeviceKind::Phone);
    std::vector<bool> states;
    play.backpack.StateChanged.connect([&](bool open) { states.push_back(open); });
    play.giveEach("abcdef");
    play.toggle();

    const Vec2 corner = play.slot(6)->AbsolutePosition;
    play.press(play.slot(6));
    // The drag keeps the inventory open, and listeners hear `true` a second time, which is the
    // second entry in `states`.
    play.toggle();
    // Without d, the dragged f moves from slot 6 to slot 5, so it is looked up by its new number.
    play.tools["d"]->destroy();
    EXPECT_EQ(play.slot(5)->AbsolutePosition, corner) << "it stays under the finger";
    play.release({5, 5});
    EXPECT_EQ(play.slot(5)->Position, Dim2(0, 70, 0, 5));

    // In both drags below the tool vanishes while held, so the release must move nothing, not even
    // a neighbour that took its number.
    play.press(play.slot(1));
    play.tools["a"]->destroy();
    play.release("Inventory");
    play.press(play.slot(5));
    play.tools["f"]->destroy();
    play.release(play.slot(1));
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), ".bc|e");
    play.toggle();
    EXPECT_THAT(states, testing::ElementsAre(true, true, false));
}

// Hiding the interface ends a drag where it began, by mouse and by touch, in whichever order the hiding comes.
TEST(BackpackDrag, HidingTheInterfaceEndsADragWhereItBegan)
{
    // Press the first slot, move into the inventory, release there, press F7.
    for (const auto device : {DeviceKind::Desktop, DeviceKind::Tablet}) {
        // F7 comes twice in each order, hiding the interface and showing it again, so the checks
        // below run with it visible.
        for (const std::string_view order : {"pFmrF", "pmFFr", "pmFrF", "pFFmr"}) {
            SCOPED_TRACE(order);
            BackpackPlay play(device, {"UseInGameTopBar", "AllowHideHudShortcut"});
            play.giveEach("ab");
            play.toggle();
            const Dim2 home = play.slot(1)->Position;
            // Worked out before the first step, so the pointer has a target even while the
            // inventory is hidden.
            const Vec2 into = play.user.centerOf(*play.get("Inventory"));
            for (const char step : order) {
                switch (step) {
                case 'p': play.press(play.slot(1)); break;
                case 'm': play.move(into); break;
                case 'r': play.release(into); break;
                default: play.key(Key::F7); break;
                }
            }
            EXPECT_EQ(play.inventory(), "");
            EXPECT_EQ(play.slot(1)->Position, home);
            play.toggle();
            EXPECT_FALSE(play.backpack.IsOpen) << "no drag holds it open";

            play.toggle();
            play.drag(1, "Inventory");
            EXPECT_EQ(play.inventory(), "a");
        }
    }
}

TEST(BackpackSearch, CountsEachDistinctWordAsPlainText)
{
    const struct {
        const char* query;
        const char* text;
        int score;
    } cases[] = {{"sword s", "Sword of Swords", 5}, {"AA\taa", "aaaaa", 2}, {".* [", "a.*b", 1}, {"  ", "a b", 0}};
    for (const auto& [query, text, score] : cases)
        EXPECT_EQ(backpack::SearchTerms(query).score(text), score) << query;
}

TEST(BackpackSearch, RanksTheInventoryUntilItIsReset)
{
    BackpackPlay play(DeviceKind::Phone);
    play.giveEach("abc");
    for (const char* name : {"Bow", "Sword", "Axe", "Swords"})
        play.give(name);
    // The tip is searched as well: Axe has no s in its name and ranks through "Sharp".
    as<Tool>(play.tools["Axe"])->Tip = "Sharp";
    play.toggle();
    const auto search = [&](const char* text) {
        play.click("Search/TextBox");
        play.type(text);
    };

    search("s");
    // The box has the focus, so the digit must not equip a.
    play.key(Key::One);
    EXPECT_EQ(play.hotbar() + "|" + play.inventory(), "abc|SwordsSwordAxe");
    ASSERT_TRUE(play.isOnScreen("Backpack/1")) << "above the keyboard, which has pushed the view up";
    // a does not match the search, so it stays out of the results until the reset, then comes
    // last.
    play.drag(1, "Inventory");
    play.tools["Swords"]->destroy();
    EXPECT_EQ(play.inventory(), "SwordAxe");
    // Sword keeps the second column, 5 + 65, although Swords has left the first: results are not
    // laid out again for a departure.
    EXPECT_EQ(play.slot(5)->Position->X.Offset, 70);
    play.click("Search/X");
    EXPECT_EQ(play.inventory(), "BowSwordAxea");

    search("bow");
    // The first Escape ends the search only, not the backpack.
    play.key(Key::Escape);
    EXPECT_TRUE(play.backpack.IsOpen);
    EXPECT_EQ(play.inventory(), "BowSwordAxea");

    // A blank query has no words, so every tool scores 0 and none is shown.
    search(" ");
    EXPECT_EQ(play.inventory(), "");
    play.toggle();
    EXPECT_EQ(play.inventory(), "BowSwordAxea");
    EXPECT_EQ(play.text("Search/TextBox"), "   Search");
}

} // namespace
} // namespace quelmar::test
