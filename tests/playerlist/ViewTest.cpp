/*
 * Checks when the player list is visible and how it answers keys, mouse, gamepad and scrolling, on
 * a computer, a phone and a television. Visibility comes from several conditions at once: the list
 * must be open, switched on and hidden by no key, so tests ask both IsOpen() and shows(). Clicks
 * and changes of score start movements, so a wait stands between them and the positions read
 * afterwards. The device tests make a Board of their own, because the device is fixed when the
 * game is set up.
 */
#include "playerlist/Board.h"

namespace quelmar::test {
namespace {

constexpr Color SELECTED = Color::rgb(0, 255, 255);

class ListView : public testing::Test, public Board {
protected:
    // Bob, a member, has joined by the time this body calls list(), so the list finds him already
    // there.
    ListView() { list(); }

    bool isLit(const std::string& name) const
    {
        return get("ScrollList/" + name + "/BGFrame")->BackgroundColor == SELECTED;
    }
    bool hasPopup() const { return find("PopupClipFrame/PopupFrame") != nullptr; }

    const Ref<Player> bob = game.join("Bob", 11);
};

TEST_F(ListView, ShowsWhileSwitchedOnOpenAndHiddenByNobody)
{
    EXPECT_TRUE(shows());
    key(Key::Tab);
    EXPECT_FALSE(shows());

    list().HideTemp("a", true);
    list().HideTemp("b", true);
    key(Key::Tab);
    // The key "b" still hides the list, which is therefore open without being seen.
    list().HideTemp("a", false);
    EXPECT_TRUE(list().IsOpen());
    EXPECT_FALSE(shows());

    // While it is off a key's removal counts, and a new key does not.
    client.switches.set(CoreGuiType::All, false);
    list().HideTemp("b", false);
    list().HideTemp("c", true);
    // A toggle while the list is switched off must change nothing: had it closed the list,
    // switching it on again would not show it.
    list().ToggleVisibility();
    client.switches.set(CoreGuiType::PlayerList, true);
    EXPECT_TRUE(shows());

    list().TopbarEnabledChanged(false);
    EXPECT_FALSE(shows());
    EXPECT_FALSE(client.actions.isBound("QmrPlayerListToggle"));
}

TEST_F(ListView, AClickedRowLightsUpAndGetsTheDropDown)
{
    game.join("Cid", 12);
    game.join("Guest", -4);
    // Neither the player's own row nor that of a guest, who has a negative id, opens a drop-down.
    for (const char* row : {"ScrollList/Ann/BGFrame", "ScrollList/Guest/BGFrame"})
        click(row);
    EXPECT_FALSE(hasPopup());

    click("ScrollList/Bob/BGFrame");
    click("ScrollList/Cid/BGFrame");
    wait(0.2);
    EXPECT_FALSE(isLit("Bob"));
    EXPECT_TRUE(isLit("Cid"));
    EXPECT_FALSE(scrollList()->ScrollingEnabled);
    // Cid's row is the third, and two rows of 26 stand above it.
    EXPECT_EQ(get("PopupClipFrame/PopupFrame")->Position, (Dim2{0, 0, 0, 52}));

    // The same row again, a click elsewhere, and the player's leaving. Leaving must come last,
    // since the other ways need Bob's row.
    const Job ways[]{[&] { click("ScrollList/Bob/BGFrame"); }, [&] { click({300, 600}); }, [&] { game.leave(bob); }};
    for (const Job& close : ways) {
        click("ScrollList/Bob/BGFrame");
        ASSERT_TRUE(isLit("Bob"));
        close();
        wait(0.2);
        EXPECT_FALSE(hasPopup());
        EXPECT_TRUE(scrollList()->ScrollingEnabled);
    }
}

TEST_F(ListView, TheDropDownGoesAlongWhenTheScoresMoveItsRow)
{
    const auto cid = game.join("Cid", 12);
    addStat(player, "Coins", 30);
    addStat(bob, "Coins", 20);
    const auto coins = addStat(cid, "Coins", 10);
    click("ScrollList/Cid/BGFrame");
    wait(0.2);
    const auto rowTop = [&] { return get("ScrollList/Cid")->Position->Y.Offset; };
    const auto popupTop = [&] { return get("PopupClipFrame/PopupFrame")->Position->Y.Offset; };
    const double lowest = rowTop();
    EXPECT_EQ(popupTop(), lowest);

    // With 40 coins Cid passes both others, so his row moves to a smaller offset and the open
    // popup has to follow it.
    coins->Value = 40;
    wait(0.2);
    EXPECT_LT(rowTop(), lowest);
    EXPECT_EQ(popupTop(), rowTop());
    EXPECT_TRUE(isLit("Cid"));
}

TEST_F(ListView, ScrollsWithinHalfTheScreen)
{
    for (int id = 20; id < 38; ++id)
        game.join(numberedName("P", id), id);
    // The pointer must be over the list for the wheel to reach it. Twenty rows of 26 make 520, of
    // which 360 fit, so scrolling ends at 160.
    move("ScrollList/Bob/BGFrame");
    wheel(-50);
    EXPECT_EQ(scrollList()->AbsoluteSize->Y, 360);
    EXPECT_EQ(scrollList()->CanvasPosition->Y, 20 * 26 - 360);

    // Half of the new height is 500, which leaves only 20 to scroll, and the old position of 160
    // has to be brought back to that.
    client.screen.resize({1280, 1000});
    step();
    EXPECT_EQ(scrollList()->CanvasPosition->Y, 20 * 26 - 500);
}

TEST_F(ListView, AGamepadOpeningTakesTheGamepadUntilB)
{
    key(Key::Tab);
    // A gamepad key comes before the opening so that it counts as one by gamepad. Closing with B
    // must later undo everything that this opening took: the selection, the bound actions, the
    // mouse icon and the open menu.
    key(Key::PadY);
    client.gui.MenuIsOpen = true;
    run([&] { list().ToggleVisibility(); });
    EXPECT_TRUE(client.selection.is(get("ScrollList/Ann/BGFrame")));
    EXPECT_EQ(client.input.MouseIconOverride, MouseIcon::Hidden);
    key(Key::PadDown);
    key(Key::PadA);
    EXPECT_TRUE(isLit("Bob"));

    key(Key::PadB);
    EXPECT_FALSE(shows() || list().IsOpen() || client.gui.MenuIsOpen || client.selection.selected());
    EXPECT_FALSE(client.actions.isBound("StopAction") || client.actions.isBound("CloseList"));
    EXPECT_EQ(client.input.MouseIconOverride, MouseIcon::GameDecides);
}

TEST(ListOnDevices, APhoneNeverShowsIt)
{
    Board board({.device = DeviceKind::Phone});
    board.list().ToggleVisibility();
    board.list().HideTemp("a", false);
    // The list counts as open even on a phone; it is only never shown there.
    EXPECT_TRUE(board.list().IsOpen());
    EXPECT_FALSE(board.shows() || board.client.actions.isBound("QmrPlayerListToggle"));
}

TEST(ListOnDevices, ATelevisionStartsClosedAndHasATopRow)
{
    Board board({.device = DeviceKind::Tv});
    const auto coins = Board::addStat(board.player, "Coins", 1);
    Board::enlist(board.player, board.addTeam("Red", "Bright red"));
    board.game.join("Guest", 0);
    int reports = 0;
    board.list().OnStatChanged.connect([&] { ++reports; });
    EXPECT_FALSE(board.shows());

    board.run([&] { board.list().ToggleVisibility(); });
    coins->Value = 2;
    board.step(3);
    EXPECT_TRUE(board.client.selection.is(board.scrollList()));
    EXPECT_EQ(reports, 2);
    // Rows on a television stand 5 apart instead of 2, and Guest, who has no coins, brings an
    // empty neutral heading.
    EXPECT_EQ(board.rows(5), (Texts{"Red|2", "Ann|2", "Neutral|", "Guest|"}));
    // The top row stands in the container itself and not in the scrolled list, which has a row of
    // the same name.
    const auto topRow = board.get("PlayerListContainer")->findChild("Ann");
    EXPECT_EQ(topRow->findDescendant<TextLabel>("StatName")->Text, "Coins");
    EXPECT_EQ(topRow->findDescendant<TextLabel>("StatText")->Text, "2");
    EXPECT_THAT(board.image("ScrollList/Ann/MembershipIcon"), testing::HasSubstr("userId=10"));
    EXPECT_THAT(board.image("ScrollList/Guest/MembershipIcon"), testing::HasSubstr("DefaultProfileIcon"));

    // A long list scrolls within the container, below the top row.
    for (int id = 20; id < 32; ++id)
        board.game.join(numberedName("P", id), id);
    board.step(2);
    const auto bottom = [](const Ref<GuiObject>& frame) { return frame->AbsolutePosition->Y + frame->AbsoluteSize->Y; };
    EXPECT_EQ(bottom(board.scrollList()), bottom(board.get("PlayerListContainer")));
    EXPECT_GT(board.scrollList()->CanvasSize->Y.Offset, board.scrollList()->AbsoluteSize->Y);
}

} // namespace
} // namespace quelmar::test
