#include "MenuPlay.h"
#include "Modules/Settings/Pages/Record.h"
#include "Modules/Settings/Pages/SettingScales.h"
#include "local/LocalCommunity.h"
#include "local/LocalConsolePlatform.h"
#include "local/LocalMedia.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

std::string rowLabels(MenuPlay& play)
{
    std::string labels;
    for (const auto& row : play.get("PageView/Page")->children())
        labels += row->findChildOfClass<TextLabel>()->Text.get() + ", ";
    return labels;
}

void stepRight(MenuPlay& play, const std::string& label)
{
    play.click(MenuPlay::row(label, "RightButton"));
}

TEST(SettingScales, ASavedValueStartsOnTheStepThatWroteIt)
{
    for (int step = 1; step <= menu::SLIDER_STEPS; ++step) {
        EXPECT_EQ(menu::sensitivityStep(static_cast<float>(menu::sensitivityAt(step))), step);
        EXPECT_EQ(menu::volumeStep(static_cast<float>(menu::volumeAt(step))), step);
    }
    const std::pair<double, int> others[]{{NAN, 1}, {0.1, 1}, {0.99, 3}, {1, 4}, {3.35, 9}, {50, 10}};
    for (const auto& [sensitivity, step] : others)
        EXPECT_EQ(menu::sensitivityStep(sensitivity), step) << sensitivity;
}

TEST(SettingScales, TheQualityStepsSpanTheRenderersLevels)
{
    for (const int maxLevel : {21, 22}) {
        std::vector<int> levels;
        for (int step = 1; step <= menu::SLIDER_STEPS; ++step)
            levels.push_back(menu::rendererLevelAt(step, maxLevel));
        EXPECT_THAT(levels, ElementsAre(1, 4, 6, 8, 10, 12, 14, 16, 18, 21));
    }
}

TEST(SettingsPage, HasTheRowsOfItsDevice)
{
    const std::pair<DeviceKind, const char*> cases[]{
        {DeviceKind::Desktop, "Shift Lock Switch, Camera Mode, Movement Mode, Mouse Sensitivity, Volume, Microphone, "
                              "Fullscreen, Graphics Mode, Graphics Quality, Max Frame Rate, "},
        {DeviceKind::Tablet, "Camera Mode, Movement Mode, Volume, Microphone, "},
        {DeviceKind::Tv, "Camera Mode, Volume, Safe Zone, "},
    };
    for (const auto& [device, labels] : cases) {
        MenuPlay play({.device = device}, [](Play& p) { host::addVoiceChat(p.local); });
        EXPECT_EQ(rowLabels(play), labels);
    }
}

TEST(SettingsPage, StartsFromTheSavedSettingsAndWritesEachChange)
{
    MenuPlay play({}, [](Play& p) {
        p.client.settings->ComputerMovementMode = "KeyboardMouse";
        p.client.settings->FrameRateCap = 144;
    });
    const UserSettings& settings = *play.client.settings;
    play.open();
    EXPECT_EQ(settings.FrameRateCap, 60);
    EXPECT_EQ(play.entry("Movement Mode"), "Keyboard + Mouse");

    for (const char* label : {"Shift Lock Switch", "Camera Mode", "Movement Mode", "Mouse Sensitivity"})
        stepRight(play, label);
    play.click("VolumeFrame/Step3");
    play.click("Max Frame RateFrame/LeftButton");
    EXPECT_TRUE(settings.ShiftLockSwitch);
    EXPECT_EQ(settings.ComputerCameraMode, "Classic");
    EXPECT_EQ(settings.ComputerMovementMode, "ClickToMove");
    EXPECT_EQ(settings.MouseSensitivity, 1.35);
    EXPECT_EQ(settings.MasterVolume, 0.3);
    EXPECT_THAT(play.calls("PlaySound"), ElementsAre(List{"qmrasset://sounds/metalstone2.mp3", 0.3}));
    EXPECT_EQ(settings.FrameRateCap, -1);
    EXPECT_EQ(play.local.backends.get<host::LocalRenderer>().frameRateCap, -1);

    play.client.settings->Fullscreen = true; // outside the menu
    stepRight(play, "Fullscreen");
    EXPECT_EQ(play.entry("Fullscreen"), "On");
    EXPECT_TRUE(settings.Fullscreen);
    stepRight(play, "Fullscreen");
    EXPECT_FALSE(settings.Fullscreen);
}

TEST(SettingsPage, TheDeveloperLocksTheModesOfThisKindOfDevice)
{
    MenuPlay play({.device = DeviceKind::Tablet}, [](Play& p) { p.player->DevTouchMovementMode = "Thumbstick"; });
    play.open();
    play.player->DevComputerCameraMode = "Follow";
    EXPECT_FALSE(play.isOnScreen("CameraDevOverrideLabel"));
    EXPECT_TRUE(play.isOnScreen("MovementDevOverrideLabel"));
    EXPECT_FALSE(play.isOnScreen("Movement ModeFrame/Selector"));

    play.player->DevTouchMovementMode = std::string(USER_CHOICE);
    EXPECT_EQ(play.entry("Movement Mode"), "Default (Thumbstick)");
    play.click("Movement ModeFrame/LeftButton");
    EXPECT_EQ(play.entry("Movement Mode"), "Tap to Move");
    EXPECT_EQ(play.client.settings->TouchMovementMode, "ClickToMove");
}

TEST(SettingsPage, TheGraphicsQualityAnswersRequestsOnlyWhileItIsManual)
{
    MenuPlay play({}, [](Play& p) { p.client.settings->QualityLevel = 9; });
    const auto& renderer = play.local.backends.get<host::LocalRenderer>();
    const auto levels = [&] { return std::pair(play.client.settings->QualityLevel.get(), renderer.qualityLevel()); };
    EXPECT_EQ(levels(), std::pair(9, 18));
    play.key(Key::F10);
    play.key(Key::F10);
    EXPECT_EQ(levels(), std::pair(10, 21));

    play.open();
    stepRight(play, "Graphics Mode");
    play.click("Graphics QualityFrame/Step2");
    play.keyDown(Key::LeftShift);
    play.key(Key::F10);
    EXPECT_EQ(levels(), std::pair(0, 0));
    stepRight(play, "Graphics Mode");
    EXPECT_EQ(levels(), std::pair(10, 21));
}

TEST(SettingsPage, ListsTheMicrophonesAtEachDisplayWithoutTouchingTheChoice)
{
    const std::string longName = std::string(28, 'a') + "\u00e9\u00e9\u00e9\u00e9";
    MenuPlay play({}, [&](Play& p) { host::addVoiceChat(p.local).pluggedIn = {{"Headset", longName}}; });
    auto& pluggedIn = play.local.backends.get<host::LocalVoiceChat>().pluggedIn;
    play.open();
    play.pick("Microphone", 3);
    EXPECT_EQ(play.picked("Microphone"), std::string(28, 'a') + "...");

    pluggedIn.reset();
    play.key(Key::Escape);
    play.open();
    EXPECT_EQ(play.picked("Microphone"), "Default");
    EXPECT_EQ(play.client.settings->Microphone, longName);
    play.pick("Microphone", 1);
    EXPECT_EQ(play.client.settings->Microphone, "");
}

TEST(SettingsPage, TheSafeZoneScreenTakesTheMenusPlaceUntilItCloses)
{
    MenuPlay play({.device = DeviceKind::Tv});
    const auto& console = play.local.backends.get<host::LocalConsolePlatform>();
    play.open();
    for (const Key wayOut : {Key::PadA, Key::PadB}) {
        for (const Key key : {Key::PadDown, Key::PadDown, Key::PadA})
            play.key(key);
        EXPECT_FALSE(play.hub.GetVisibility());
        EXPECT_TRUE(play.isOnScreen("OverscanScreen"));
        EXPECT_EQ(console.blurIntensity, 10);

        play.key(wayOut);
        EXPECT_TRUE(play.hub.GetVisibility());
        EXPECT_EQ(console.blurIntensity, 0);
        EXPECT_FALSE(play.client.actions.isBound("QmrStopOverscanMovement"));
    }
}

TEST(RecordPage, ClosesTheMenuAndFollowsTheEngine)
{
    MenuPlay play;
    std::vector<bool> wishes;
    play.require<RecordPage>().RecordingChanged.connect([&](bool wish) { wishes.push_back(wish); });
    for (const char* textAfter : {"Stop Recording", "Record Video"}) {
        play.openTab("RecordTab");
        stepRight(play, "Video Settings");
        EXPECT_EQ(play.client.settings->UploadsVideos, wishes.empty());
        play.click("RecordButtonButton");
        EXPECT_FALSE(play.client.gui.MenuIsOpen);
        EXPECT_EQ(play.text("RecordButtonTextLabel"), textAfter);
    }
    EXPECT_THAT(wishes, ElementsAre(true, false));
}

TEST(HelpPage, FollowsTheLastInput)
{
    MenuPlay play({.flags = {"AllowHideHudShortcut"}, .platform = Platform::MacOS});
    play.openTab("HelpTab");
    EXPECT_TRUE(play.draws("F7/fn + F7"));
    EXPECT_EQ(play.get("PageView/Help")->AbsoluteSize->Y, 506);

    play.client.router.key(Key::PadL2, true, InputType::Gamepad3);
    EXPECT_THAT(play.image("GamepadImage"), EndsWith("/GenericController.png"));
    EXPECT_FALSE(play.draws("Hide HUD"));
    EXPECT_EQ(play.get<ScrollingFrame>("PageView")->CanvasSize->Y.Offset, 339);
}

TEST(HelpPage, TakesTheRoomOfTheBottomBarOnATablet)
{
    MenuPlay play({.device = DeviceKind::Tablet});
    play.openTab("HelpTab");
    EXPECT_TRUE(play.draws("Equip/Unequip Tools"));
    EXPECT_FALSE(play.isOnScreen("BottomButtonFrame") || play.get("PageViewClipper")->Clips);
    play.openTab("GameSettingsTab");
    EXPECT_TRUE(play.isOnScreen("BottomButtonFrame") && play.get("PageViewClipper")->Clips);
}

TEST(PlayersPage, ListsEverybodyByNameAndKeepsTheirFriendshipsCurrent)
{
    MenuPlay play({.flags = {"UseUserListMenu"}});
    const auto bob = play.game.join("bob", 11);
    const auto zed = play.game.join("Zed", 12);
    play.game.join("Guest", -3);
    const auto listed = [&] {
        std::string rows;
        for (const auto& row : play.get("PageView/Players")->children()) {
            const auto status = row->findChild<TextButton>("FriendStatus");
            rows +=
                row->findChild<TextLabel>("NameLabel")->Text.get() + ":" + (status ? status->Text.get() : "+") + " ";
        }
        return rows;
    };
    play.key(Key::PadL2);
    play.open();
    EXPECT_EQ(listed(), "Ann: Guest: Zed:+ bob:+ ");
    EXPECT_THAT(play.image("PlayerLabelGuest/Icon"), EndsWith("/Thumbs/Avatar.ashx?x=100&y=100&userId=1"));

    for (const Key key : {Key::PadDown, Key::PadDown, Key::PadA})
        play.key(key);
    play.step(2);
    EXPECT_EQ(listed(), "Ann: Guest: Zed:Request Sent bob:+ ");
    play.game.backends.get<host::LocalCommunity>().requestFriendship(zed, play.player);
    play.game.leave(bob);
    play.step(2);
    EXPECT_EQ(listed(), "Ann: Guest: Zed:Friend bob:+ ");
    EXPECT_TRUE(play.client.selection.is(play.get("PlayerLabelZed/FriendStatus")));

    play.key(Key::Escape);
    play.open();
    EXPECT_EQ(listed(), "Ann: Guest: Zed:Friend ");
    EXPECT_EQ(play.get("PageView/Players")->AbsoluteSize->Y, 255);
}

TEST(ReportPage, AloneTheUserCanReportOnlyTheGame)
{
    MenuPlay play;
    const auto guest = play.game.join("Guest", -3);
    play.run([&] { play.hub.ReportPlayer(guest); });
    play.wait(MenuPlay::SLIDE_TIME);
    stepRight(play, "Game or Player?");
    EXPECT_EQ(play.entry("Game or Player?"), "Game");
    play.click("SubmitButtonButton");
    EXPECT_THAT(play.calls("ReportAbuse"), IsEmpty());

    play.pick("Type Of Abuse", 3);
    play.click("ReportAbusePage/TextBox");
    play.key(Key::L);
    play.key(Key::R);
    play.type("lr");
    play.click("SubmitButtonButton");
    play.step();
    EXPECT_THAT(play.calls("ReportAbuse"), ElementsAre(List{Value(), "Offsite Link", "lr"}));
    EXPECT_THAT(play.text("AlertViewText"), EndsWith("review the place and make a determination."));

    play.key(Key::Escape);
    EXPECT_FALSE(play.client.gui.MenuIsOpen || play.client.actions.isBound("ResumeButton"));
    EXPECT_EQ(play.picked("Type Of Abuse"), "Choose One");
    EXPECT_EQ(play.text("ReportAbusePage/TextBox"), "   Short Description (Optional)");
}

TEST(ReportPage, NamesThePlayerWhoWasChosenHoweverTheListChanges)
{
    MenuPlay play;
    const auto bob = play.game.join("Bob", 11);
    const auto cat = play.game.join("Cat", 12);
    const auto dan = play.game.join("Dan", 13);
    play.game.join("Eve", 14);
    const auto submitAfterLeaving = [&](const Ref<Player>& leaver) {
        play.key(Key::Escape);
        play.game.leave(leaver);
        play.openTab("ReportAbuseTab");
        play.click("SubmitButtonButton");
        play.step();
    };
    play.run([&] { play.hub.ReportPlayer(cat); });
    play.wait(MenuPlay::SLIDE_TIME);
    EXPECT_EQ(play.picked("Which Player?"), "Cat");
    EXPECT_TRUE(play.client.actions.isBound("ResumeButton"));
    play.pick("Type Of Abuse", 6);
    submitAfterLeaving(cat);
    EXPECT_EQ(play.picked("Which Player?"), "Choose One");
    EXPECT_FALSE(play.isOnScreen("AlertViewText"));

    play.pick("Which Player?", 2);
    submitAfterLeaving(bob);
    EXPECT_THAT(play.calls("ReportAbuse"),
                ElementsAre(List{"Dan", "Cheating/Exploiting", "   Short Description (Optional)"}));

    play.run([&] { play.hub.ToggleVisibility(); });
    EXPECT_FALSE(play.isOnScreen("AlertViewText")) << "the thanks go with the menu";

    play.open();
    play.run([&] { play.hub.ReportPlayer(dan); });
    play.wait(MenuPlay::PAGE_TIME);
    EXPECT_EQ(play.page(), "Page") << "an open menu stays where it is";
    play.openTab("ReportAbuseTab");
    EXPECT_EQ(play.entry("Game or Player?"), "Player");
    EXPECT_EQ(play.picked("Which Player?"), "Dan");
    play.key(Key::Escape);
    play.open();
    EXPECT_TRUE(play.isOnScreen("HubBar") && play.isOnScreen("VolumeFrame"));
}

// Return picks from a drop-down at its release, and only at the release of a press that came and went in sight: the
// interface hidden by F7 in between forgets the press.
TEST(SettingsPage, ADropDownPicksOnlyOnAReturnThatWasNotHiddenBetweenItsPressAndRelease)
{
    for (const std::string_view order : {"dFu", "dFFu", "FdFu"}) {
        SCOPED_TRACE(order);
        MenuPlay play({.flags = {"AllowHideHudShortcut"}}, [&](Play& p) {
            host::addVoiceChat(p.local).pluggedIn = {{"Headset", "Desk"}};
        });
        play.open();
        play.click(MenuPlay::row("Microphone", "DropDownFrameButton"));
        play.client.selection.select(play.get("DropDownScrollingFrame/Selection3"));
        for (const char step : order) {
            if (step == 'F')
                play.key(Key::F7);
            else
                step == 'd' ? play.keyDown(Key::Return) : play.keyUp(Key::Return);
        }
        if (!play.isOnScreen("HubBar"))
            play.key(Key::F7);
        EXPECT_EQ(play.client.settings->Microphone, "");

        play.key(Key::Return);
        EXPECT_EQ(play.client.settings->Microphone, "Desk");
    }
}

} // namespace
} // namespace quelmar::test
