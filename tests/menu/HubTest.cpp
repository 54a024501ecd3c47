#include "MenuPlay.h"
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/Settings/SettingsHub/Layout.h"
#include "local/LocalConsolePlatform.h"

#include <random>

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr const char* SETTINGS = "Page";

TEST(MenuLayout, CentresThePageBetweenItsBars)
{
    constexpr menu::Proportions DESKTOP{.barHeight = 60, .largestPage = 600, .bufferShare = 0.05};
    const struct {
        double screen, page, tabBarTop, bottomBarTop;
    } cases[]{{1080, 600, 180, 840}, {800, 600, 40, 700}, {720, 528, 36, 624}, {200, 150, -35, 175}};
    for (const auto& each : cases) {
        const auto layout = menu::layOut(each.screen, DESKTOP);
        EXPECT_EQ(layout.pageHeight, each.page);
        EXPECT_EQ(layout.tabBarTop.resolve(each.screen), each.tabBarTop);
        EXPECT_EQ(layout.bottomBarTop.resolve(each.screen), each.bottomBarTop);
    }
}

TEST(Menu, HasTheTabsOfItsDeviceAndOpensOnTheFirst)
{
    const struct {
        Scenario scenario;
        std::string tabs;
        std::string start;
    } cases[]{
        {{}, "Settings Report Help Record ", SETTINGS},
        {{.flags = {"UseUserListMenu"}, .platform = Platform::MacOS}, "Players Settings Report Help ", "Players"},
        {{.device = DeviceKind::Phone}, "Home Settings Report Help ", "Home"},
        {{.device = DeviceKind::Phone, .flags = {"UseUserListMenu"}}, "Players Settings Report Help ", "Players"},
        {{.device = DeviceKind::Tv, .flags = {"UseUserListMenu"}}, "Settings Help ", SETTINGS},
        {{.device = DeviceKind::Tv, .platform = Platform::AndroidTV}, "Settings Report Help ", SETTINGS},
    };
    for (const auto& each : cases) {
        MenuPlay play(each.scenario);
        EXPECT_FALSE(play.client.selection.selected()) << "taken by a menu that is closed";
        play.open();
        const auto bar = play.get("HubBar");
        const double slot = bar->AbsoluteSize->X / static_cast<double>(bar->childCount());
        std::string tabs;
        for (int place = 0; const auto& header : bar->children<GuiObject>()) {
            tabs += header->findDescendant<TextLabel>("Title")->Text.get() + " ";
            EXPECT_NEAR(header->bounds().center().X, bar->AbsolutePosition->X + (place++ + 0.5) * slot, 1e-6);
        }
        EXPECT_EQ(tabs, each.tabs);
        EXPECT_EQ(play.page(), each.start);
    }
}

TEST(Menu, EscapeOpensItAndClosesItFromAnyTab)
{
    MenuPlay play;
    std::vector<bool> signals;
    play.hub.SettingsShowSignal.connect([&](bool shown) { signals.push_back(shown); });

    play.key(Key::Escape);
    EXPECT_TRUE(play.client.gui.MenuIsOpen);
    EXPECT_EQ(play.client.input.MouseIconOverride, MouseIcon::Shown);
    play.wait(MenuPlay::SLIDE_TIME);
    const auto pageAfter = [&](Key key) {
        play.key(key);
        play.wait(MenuPlay::PAGE_TIME);
        return play.page();
    };
    EXPECT_EQ(pageAfter(Key::Tab), "ReportAbusePage");
    EXPECT_EQ(pageAfter(Key::PadL1), SETTINGS);
    play.keyDown(Key::LeftShift);
    EXPECT_EQ(pageAfter(Key::Tab), "Record");
    play.keyUp(Key::LeftShift);

    play.key(Key::Escape);
    EXPECT_FALSE(play.hub.GetVisibility());
    EXPECT_THAT(signals, ElementsAre(true));
    play.wait(MenuPlay::SLIDE_TIME);
    EXPECT_THAT(signals, ElementsAre(true, false));
    EXPECT_FALSE(play.client.gui.MenuIsOpen);
    EXPECT_EQ(play.client.input.MouseIconOverride, MouseIcon::GameDecides);
    EXPECT_FALSE(play.get("SettingsShield/SettingsShield")->Visible);
}

// Each page lies as many page widths from the one shown as their tabs are apart; a page never shown lies nowhere.
TEST(Menu, ParksEachPageBesideTheOneShown)
{
    MenuPlay play;
    const auto places = [&] {
        std::string lying;
        for (const auto& each : play.get("PageView")->children<GuiObject>()) {
            lying += each->Name.get() + " " + std::to_string(static_cast<int>(each->Position->X.Scale)) +
                     (each->Visible ? " shown, " : ", ");
        }
        return lying;
    };
    play.open();
    const std::pair<std::function<void()>, const char*> steps[]{
        {[&] { play.click("HubBar/HelpTab"); }, "Page -2, Help 0 shown, "},
        {[&] { play.click("HubBar/ReportAbuseTab"); }, "Page -1, Help 1, ReportAbusePage 0 shown, "},
        {[&] { play.key(Key::L); }, "Page 1, Help 3, ReportAbusePage 2, LeaveGamePage 0 shown, "},
        {[&] { play.key(Key::Escape); }, "Page -1, Help 1, ReportAbusePage 0 shown, LeaveGamePage -2, "},
    };
    for (const auto& [step, lying] : steps) {
        step();
        play.wait(MenuPlay::PAGE_TIME);
        EXPECT_EQ(places(), lying);
    }
}

TEST(Menu, PlacingTheShieldAtOnceGivesUpItsSlide)
{
    MenuPlay play;
    play.open();
    play.key(Key::Escape);
    play.open();
    play.wait(MenuPlay::SLIDE_TIME);
    EXPECT_TRUE(play.isOnScreen("ResumeButtonButton"));
    EXPECT_TRUE(play.client.gui.MenuIsOpen);
    EXPECT_EQ(play.page(), SETTINGS);
}

TEST(Menu, TheChatAndTheInventoryMakeWay)
{
    MenuPlay play({.flags = {"UseInGameTopBar"}});
    auto& chat = play.require<Chat>();
    auto& backpack = play.require<BackpackScript>();
    const auto toggleChat = [&] { play.run([&] { chat.ToggleVisibility(); }); };
    if (!chat.GetVisibility())
        toggleChat();
    play.run([&] { backpack.OpenClose(); });
    ASSERT_TRUE(backpack.IsOpen);

    play.key(Key::Escape);
    EXPECT_TRUE(play.hub.GetVisibility());
    EXPECT_FALSE(chat.GetVisibility());
    EXPECT_FALSE(backpack.IsOpen);
    play.key(Key::Escape);
    EXPECT_TRUE(chat.GetVisibility());

    play.key(Key::Escape);
    toggleChat();
    play.key(Key::Escape);
    EXPECT_TRUE(chat.GetVisibility()) << "the user brought it back";

    toggleChat();
    play.key(Key::Escape);
    play.key(Key::Escape);
    EXPECT_FALSE(chat.GetVisibility());
}

TEST(Menu, AQuestionStandsAloneAndStepsBackToWhereItCameFrom)
{
    MenuPlay play;
    play.openTab("HelpTab");
    const std::vector<Job> waysBack{
        [&] { play.key(Key::Escape); },
        [&] { play.key(Key::PadB); },
        [&] { play.click("DontLeaveGameButton"); },
        [&] { play.client.gui.BackPressed.fire(); },
    };
    for (const Job& stepBack : waysBack) {
        play.key(Key::L);
        play.key(Key::R);
        play.key(Key::Tab);
        EXPECT_EQ(play.page(), "LeaveGamePage");
        EXPECT_FALSE(play.isOnScreen("HubBar") || play.isOnScreen("BottomButtonFrame"));
        stepBack();
        EXPECT_EQ(play.page(), "Help");
        EXPECT_TRUE(play.isOnScreen("HubBar") && play.isOnScreen("BottomButtonFrame"));
    }
    // The question was no step of its own: the next step back closes the menu, as from any tab.
    play.key(Key::Escape);
    EXPECT_FALSE(play.hub.GetVisibility());
    play.wait(MenuPlay::SLIDE_TIME);
    play.key(Key::Escape);

    std::vector<std::string> verbs;
    play.client.gui.VerbInvoked.connect([&](const std::string& verb) { verbs.push_back(verb); });
    play.key(Key::PadX);
    play.key(Key::PadA);
    EXPECT_THAT(verbs, ElementsAre("Exit"));
}

TEST(Menu, ResetKillsTheCharacterWhichComesBack)
{
    MenuPlay play;
    const Ref<Model> first = play.player->Character;
    play.open();
    play.click("ResetCharacterButtonButton");
    play.click("ResetCharacterText/ResetCharacterButton");
    EXPECT_EQ(Vitals::of(first)->Health, 0);
    EXPECT_FALSE(play.get("SettingsShield/SettingsShield")->Visible);
    play.game.step(std::chrono::seconds(5));
    EXPECT_EQ(Vitals::of(play.player->Character.get())->Health, 100);

    play.player->Character = nullptr;
    play.open();
    play.key(Key::PadY);
    play.key(Key::PadA);
    EXPECT_FALSE(play.hub.GetVisibility());
}

TEST(Menu, APhoneAsksFromItsHomePageAndForTheBackButton)
{
    MenuPlay play({.device = DeviceKind::Phone});
    const auto pageAfterTap = [&](const char* target) {
        play.click(target);
        play.wait(MenuPlay::PAGE_TIME);
        return play.page();
    };
    play.client.gui.BackPressed.fire();
    play.wait(MenuPlay::SLIDE_TIME);
    EXPECT_EQ(play.page(), "LeaveGamePage");
    play.click("DontLeaveGameButton");
    play.key(Key::PadB);
    EXPECT_FALSE(play.hub.GetVisibility());

    play.open();
    EXPECT_EQ(pageAfterTap("Home/LeaveButtonButton"), "LeaveGamePage");
    EXPECT_EQ(pageAfterTap("HomeTab"), "Home");
    EXPECT_EQ(pageAfterTap("Home/ResetButtonButton"), "ResetCharacter");
    EXPECT_EQ(pageAfterTap("DontResetCharacterButton"), "Home") << "the question about leaving was withdrawn";
    play.click("Home/ResumeButtonButton");
    EXPECT_FALSE(play.hub.GetVisibility());
}

TEST(Menu, TheInviteButtonIsForGamesThatAreNobodysOwnPlace)
{
    for (const std::int64_t owner : {0, 5}) {
        MenuPlay play({.device = DeviceKind::Tv, .flags = {"XboxPlayMyPlace"}},
                      [&](Play& p) { p.local.backends.get<host::LocalConsolePlatform>().placeOwnerId = owner; });
        play.step(2);
        play.open();
        play.key(Key::PadX);
        EXPECT_EQ(play.isOnScreen("InviteToGameButtonButton"), owner == 0);
        EXPECT_EQ(play.calls("ShowGameInviteDialog").size(), owner == 0 ? 1u : 0u);
        EXPECT_EQ(play.page(), SETTINGS);
    }
}

TEST(Menu, HintsFollowTheInputDevice)
{
    MenuPlay play;
    play.key(Key::PadL2);
    EXPECT_THAT(play.image("ResumeHint"), testing::EndsWith("/BButtonLight.png"));
    play.key(Key::W);
    EXPECT_THAT(play.image("ResumeHint"), testing::EndsWith("/EscapeIcon.png"));
}

TEST(Menu, ScrollsForKeysAndNotForThePointer)
{
    MenuPlay play({.size = Vec2{1280, 400}});
    play.open();
    const auto view = play.get<ScrollingFrame>("PageView");
    const double range = play.get("PageView/Page")->AbsoluteSize->Y - view->AbsoluteSize->Y;
    EXPECT_EQ(view->scrollRange(), Vec2(0, range));

    play.move({view->bounds().Min.X + 20, view->bounds().Max.Y - 5});
    EXPECT_TRUE(play.client.selection.isInside(*play.get("VolumeFrame"))) << "a row that is cut off";
    EXPECT_EQ(view->CanvasPosition->Y, 0);
    play.key(Key::PageDown);
    EXPECT_EQ(view->CanvasPosition->Y, 100);

    play.client.selection.clear();
    play.key(Key::Right);
    EXPECT_TRUE(play.client.selection.isInside(*play.get("Shift Lock SwitchFrame")));
    EXPECT_FALSE(play.client.settings->ShiftLockSwitch) << "the key only selected the row";
    for (int row = 0; row < 10; ++row)
        play.key(Key::Down);
    EXPECT_EQ(view->CanvasPosition->Y, range);
}

TEST(Menu, F9TogglesTheConsoleWhetherItIsOpenOrNot)
{
    MenuPlay play;
    int toggles = 0;
    play.find<BindableFunction>("ToggleDevConsole")->OnInvoke = [&](const List&) { return Value(++toggles); };
    play.key(Key::F9);
    play.open();
    play.key(Key::F9);
    EXPECT_EQ(toggles, 2);
}

TEST(Menu, NoFlurryOfInputLeavesItBlankOrAnActionBound)
{
    MenuPlay play;
    const auto bob = play.game.join("Bob", 11);
    const auto tap = [&](const char* path) {
        return [&play, path] {
            if (play.isOnScreen(path))
                play.click(path);
        };
    };
    const std::vector<Job> moves{
        [&] { play.key(Key::Escape); },
        [&] { play.key(Key::Tab); },
        [&] { play.key(Key::L); },
        [&] { play.step(8); },
        [&] { play.client.gui.BackPressed.fire(); },
        [&] { play.run([&] { play.hub.ToggleVisibility(); }); },
        [&] { play.run([&] { play.hub.SetVisibility(!play.hub.GetVisibility(), /*noAnimation=*/true); }); },
        [&] { play.run([&] { play.hub.ReportPlayer(bob); }); },
        tap("ResetCharacterButtonButton"),
        tap("DontLeaveGameButton"),
        tap("ReportAbuseTab"),
        tap("Type Of AbuseFrame/DropDownFrameButton"),
        tap("DropDownScrollingFrame/Selection1"),
        tap("SubmitButtonButton"),
    };
    const auto actionsBefore = play.client.actions.names();
    std::mt19937 random(4);
    for (int round = 0; round < 40; ++round) {
        for (int move = 0; move < 12; ++move)
            moves[random() % moves.size()]();
        play.wait(MenuPlay::SLIDE_TIME);
        SCOPED_TRACE(round);
        ASSERT_EQ(play.client.gui.MenuIsOpen, play.hub.GetVisibility());
        ASSERT_EQ(play.isOnScreen("SettingsShield/SettingsShield"), play.hub.GetVisibility());
        if (play.hub.GetVisibility()) {
            ASSERT_TRUE(!play.page().empty() || play.isOnScreen("AlertViewText"));
        } else {
            ASSERT_THAT(play.client.actions.names(), UnorderedElementsAreArray(actionsBefore));
            ASSERT_FALSE(play.client.selection.selected() || play.isOnScreen("DropDownFullscreenFrame"));
        }
    }
}

} // namespace
} // namespace quelmar::test
