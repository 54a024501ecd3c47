/*
 * Checks the top bar within a whole running interface: a test changes a switch, a hook, a service
 * or the character, and reads the outcome from the objects by their names. Where something must
 * exist before the scripts run, the test turns off `startsInterface`, sets it up and then calls
 * `startInterface`. One string from `itemsOf` checks both which items the bar holds and their
 * order. Only the test of the health colors needs no game, as it calls the functions directly.
 */
#include "CoreScripts/Topbar/HealthColor.h"
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "platform/services/VideoRecorder.h"
#include "platform/services/VoiceChat.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::EndsWith;

// Leaves `startsInterface` on, so a test that has to set things up first takes only the flags from
// here.
Scenario withTopbar(DeviceKind device = DeviceKind::Desktop, const std::string& moreFlag = "")
{
    return {.device = device, .flags = {"UseInGameTopBar", "EnableSetCoreTopbarEnabled", moreFlag}};
}

// The names of the bar's items from left to right.
std::string itemsOf(const Play& play)
{
    // Items count whether or not they can be seen: on a TV, "Settings" is listed although it is
    // not on screen.
    auto items = play.get("TopBarContainer")->children<ImageButton>();
    // Sorted by place, as the order of the children need not be that on the bar.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->bounds().center().X; });
    std::string names;
    for (const auto& item : items)
        names += (names.empty() ? "" : " ") + item->Name.get();
    return names;
}

// Takes any value, not just a boolean, so that a test can also pass one of the wrong type.
void enableTopbar(Play& play, const Value& value)
{
    play.run([&] { play.client.hooks.set("TopbarEnabled", value); });
}

// Looks the character up on each call, because a respawn or a replaced `Vitals` makes an earlier
// reference stale.
Ref<Vitals> vitalsOf(const Play& play)
{
    return Vitals::of(play.player->Character.get());
}

TEST(Topbar, HoldsEachDevicesItemsAndReservesItsStrip)
{
    // An inset of 0 means that no strip is reserved. The bar is then not on screen, and the health
    // fill appears under "TopRightContainer" instead.
    const struct {
        Scenario scenario;
        std::string left;
        double inset;
    } cases[] = {
        {withTopbar(), "Settings Chat Backpack NameHealthContainer", 36},
        {withTopbar(DeviceKind::Phone), "Settings Chat Backpack ShiftLock NameHealthContainer", 48},
        {withTopbar(DeviceKind::Tablet, "MobileToggleChatVisibleIcon"),
         "Settings ChatVisible Chat Backpack NameHealthContainer", 36},
        {withTopbar(DeviceKind::Tv), "Settings Backpack", 0},
    };
    for (const auto& [scenario, left, inset] : cases) {
        const Play play(scenario);
        EXPECT_EQ(itemsOf(play), left + " LeaderstatsContainer");
        EXPECT_EQ(play.client.screen.origin().Y, inset);
        EXPECT_EQ(play.isOnScreen("TopBarContainer/Settings"), inset > 0);
        EXPECT_EQ(play.isOnScreen("TopRightContainer/HealthFill"), inset == 0);
    }
}

TEST(Topbar, TellsTheLoadingScreenOfTheInset)
{
    Play play({.flags = {"UseInGameTopBar"}, .startsInterface = false});
    List told;
    // In place before the interface starts, to catch what is fired during the start. Each firing
    // overwrites `told`, so the last one counts.
    const auto event = Create<BindableEvent>({prop::Name = "GuiInsetChanged", prop::Parent = play.client.root});
    event->Fired.connect([&](const List& inset) { told = inset; });
    play.startInterface();
    EXPECT_THAT(told, testing::ElementsAre(0, 36.0, 0, 0));
}

TEST(Topbar, SwitchesAndTheHookHideAndRestoreTheItems)
{
    Play play(withTopbar());
    play.client.switches.set(CoreGuiType::All, false);
    EXPECT_EQ(itemsOf(play), "Settings NameHealthContainer");
    EXPECT_FALSE(play.isOnScreen("NameHealthContainer/Username"));

    // Chat and health are still off here: the backpack stands at 50, and the name takes the full
    // height of 36.
    play.client.switches.set(CoreGuiType::Backpack, true);
    play.client.switches.set(CoreGuiType::PlayerList, true);
    EXPECT_EQ(play.get("TopBarContainer/Backpack")->AbsolutePosition->X, 50);
    EXPECT_FALSE(play.isOnScreen("HealthContainer"));
    EXPECT_EQ(play.get("NameHealthContainer/Username")->AbsoluteSize->Y, 36);

    // A text is no valid setting, and the bar stays as it was.
    enableTopbar(play, "no");
    EXPECT_TRUE(play.isOnScreen("NameHealthContainer/Username"));
    enableTopbar(play, false);
    // Switching chat on does not bring its item back while the hook has the bar off, but the
    // switch is remembered: the item is there once the bar returns. Health was never switched on
    // again and stays away.
    play.client.switches.set(CoreGuiType::Chat, true);
    EXPECT_EQ(itemsOf(play), "Settings NameHealthContainer");
    EXPECT_FALSE(play.isOnScreen("NameHealthContainer/Username"));

    enableTopbar(play, true);
    EXPECT_EQ(itemsOf(play), "Settings Chat Backpack NameHealthContainer LeaderstatsContainer");
    EXPECT_FALSE(play.isOnScreen("HealthContainer"));
}

TEST(Topbar, IsAsTransparentAsTheGameAsksUnlessTheMenuIsOpen)
{
    Play play(withTopbar());
    const auto look = [&] {
        return std::pair(play.get("TopBarContainer")->BackgroundTransparency.get(), play.isOnScreen("TopBarShadow"));
    };
    // Fired by hand below, so the bar reacts to the signal without the menu being opened.
    auto& menuShown = play.require<SettingsHub>().SettingsShowSignal;

    EXPECT_EQ(look(), std::pair(0.5, false));
    play.client.screen.playerGui->TopbarTransparency = 0;
    EXPECT_EQ(look(), std::pair(0.0, true));
    enableTopbar(play, false);
    EXPECT_EQ(look(), std::pair(1.0, false));
    // An open menu makes even a disabled bar opaque, though without a shadow. Closing it brings
    // back 1, not the 0 that the game asked for.
    menuShown.fire(true);
    EXPECT_EQ(look(), std::pair(0.0, false));
    EXPECT_THAT(play.image("SettingsIcon"), EndsWith("HamburgerDown.png"));
    menuShown.fire(false);
    EXPECT_EQ(look(), std::pair(1.0, false));
}

TEST(Topbar, VoiceAndRecordingIconsComeAndGoWithTheirServices)
{
    struct Voice : VoiceChat {
        std::vector<std::string> microphones() const override { return {}; }
    } voice;
    // Declared before `play`, like `voice`, so that both outlive the game that uses them.
    VideoRecorder recorder;
    Play play({.flags = withTopbar().flags, .startsInterface = false});
    play.client.services.provide<VoiceChat>(voice);
    play.client.services.provide<VideoRecorder>(recorder);
    play.startInterface();
    auto& recording = recorder.RecordingRequested;

    recording.fire(true);
    voice.Available = true;
    EXPECT_THAT(itemsOf(play), testing::StartsWith("Settings VoiceChat Chat Backpack StopRecording"));
    play.click("VoiceChatIcon");
    EXPECT_TRUE(voice.Muted);
    EXPECT_THAT(play.image("VoiceChatIcon"), EndsWith("MicOff.png"));

    // Disabling the bar takes the voice icon away but leaves the one that stops a recording.
    enableTopbar(play, false);
    EXPECT_EQ(itemsOf(play), "Settings StopRecording NameHealthContainer");
    EXPECT_EQ(play.get<GuiButton>("StopRecording")->Verb, "RecordToggle");
    recording.fire(false);
    recording.fire(true);
    enableTopbar(play, true);
    EXPECT_FALSE(play.find("StopRecording"));
}

TEST(Topbar, LeaderstatsColumnsPushTheNameAside)
{
    const std::vector<StatColumn> stats{{"Coins", "5"}, {"Wins", "1"}, {"Falls", "0"}, {"Level", "9"}};
    // A column is 77 wide: the desktop shows all four, 4 * 77 = 308, and the phone has room for
    // one.
    for (const auto& [device, width] : {std::pair{DeviceKind::Desktop, 308}, {DeviceKind::Phone, 77}}) {
        Play play(withTopbar(device));
        auto& list = play.require<PlayerlistModule>();
        const auto gap = [&] { return play.client.screen.size().X - play.get("NameHealthContainer")->bounds().Max.X; };

        list.OnLeaderstatsChanged.fire(stats);
        list.OnStatChanged.fire("Coins", "-");
        // A change to a stat that has no column is ignored, and the width stays the same.
        list.OnStatChanged.fire("Unknown", "3");
        EXPECT_EQ(gap(), width);
        EXPECT_EQ(play.text("Column1/ColumnValue"), "-");
        EXPECT_EQ(play.isOnScreen("Column4"), device == DeviceKind::Desktop);
        list.OnLeaderstatsChanged.fire({});
        EXPECT_EQ(gap(), 0);
    }
}

TEST(TopbarHealth, BlendsFromRedThroughYellowToGreen)
{
    using namespace topbar;
    // Near both ends and in the middle the color is a pure one; 0.3 and 0.65 lie on the two blends
    // between them.
    for (const auto& [share, expected] : {std::pair{0.05, HEALTH_RED},
                                          {0.3, Color::rgb(236, 140, 8)},
                                          {0.5, HEALTH_YELLOW},
                                          {0.65, Color::rgb(143, 236, 52)},
                                          {0.95, HEALTH_GREEN}}) {
        const Color color = HealthbarColorTransferFunction(share);
        EXPECT_LT(Vec3(color.R - expected.R, color.G - expected.G, color.B - expected.B).length(), 0.005) << share;
    }
    EXPECT_EQ(healthShare(150, 100), 1);
    // Plain division would give 0.5 here and NaN in the next case; both must come out as 0.
    EXPECT_EQ(healthShare(-5, -10), 0);
    EXPECT_EQ(healthShare(INFINITY, INFINITY), 0);
}

TEST(TopbarHealth, FlashesOnHeavyHitsAndFollowsNewCharacters)
{
    Play play(withTopbar());
    const auto overlay = play.get("HurtOverlay");
    const auto setHealth = [&](double health) {
        vitalsOf(play)->Health = health;
        play.step();
    };

    setHealth(96);
    EXPECT_FALSE(overlay->Visible);
    // A drop of 5, from 96 to 91, is enough to flash.
    setHealth(91);
    EXPECT_TRUE(overlay->Visible);
    play.game.step(std::chrono::seconds(6));
    // The second hit starts the flash anew: it is still visible 6 seconds later, and gone after
    // 11.
    setHealth(50);
    EXPECT_LT(overlay->Size->X.Scale, 1.1);
    play.game.step(std::chrono::seconds(6));
    EXPECT_TRUE(overlay->Visible);
    play.game.step(std::chrono::seconds(5));
    EXPECT_FALSE(overlay->Visible);

    play.game.respawn(play.player);
    EXPECT_EQ(play.get("HealthFill")->Size->X.Scale, 1);
    vitalsOf(play)->destroy();
    const auto weak = Create<Vitals>();
    // Set before the parent, so the bar meets these vitals with 40 already in place and shows 0.4.
    weak->Health = 40;
    weak->Parent = play.player->Character.get();
    EXPECT_EQ(play.get("HealthFill")->Size->X.Scale, 0.4);
    play.client.switches.set(CoreGuiType::Health, false);
    // With health switched off a drop of 30 does not flash, yet the fill still takes the color for
    // a share of 0.1.
    setHealth(10);
    EXPECT_FALSE(overlay->Visible);
    EXPECT_EQ(play.get("HealthFill")->BackgroundColor, topbar::HEALTH_RED);
}

TEST(TopbarChat, CountsUnreadLinesOnOneIcon)
{
    // With the second flag a tablet has two chat icons, and the counter must sit on just one of
    // them.
    for (const auto& [flag, icon] : {std::pair{"", "ChatIcon"}, {"MobileToggleChatVisibleIcon", "ChatVisibleIcon"}}) {
        Play play(withTopbar(DeviceKind::Tablet, flag));
        EXPECT_EQ(play.user.findAll("ChatCounter").size(), 1U);
        // The count fired is the total, not an addition. Up to 99 it is written out, 100 becomes
        // "!", and 0 hides the counter.
        for (const auto& [count, text] : {std::pair{99, "99"}, {100, "!"}, {0, ""}}) {
            play.require<Chat>().MessagesChanged.fire(count);
            EXPECT_EQ(play.text(std::string(icon) + "/ChatCounterText"), text);
            EXPECT_EQ(play.isOnScreen("ChatCounter"), count > 0);
        }
    }
}

TEST(TopbarShiftLock, HoldsTheCameraOnlyWhileItMayAndGivesBackWhatItFound)
{
    Play play(withTopbar(DeviceKind::Phone));
    const auto vitals = vitalsOf(play);
    const auto view = [&] {
        play.step();
        return std::pair(vitals->CameraOffset->X, play.client.settings->RotatesWithCamera.get());
    };

    play.click("TopBarContainer/ShiftLock");
    EXPECT_EQ(view(), std::pair(1.75, true));
    // An offset that the game sets during the lock counts as its own, and the lock adds to it: 3 +
    // 1.75 = 4.75.
    vitals->CameraOffset = {3, 0, 0};
    EXPECT_EQ(view(), std::pair(4.75, true));
    // Sitting down suspends the lock and gives back the game's 3, not the 0 from before. Standing
    // up resumes it without another click.
    vitals->Seat = Create<Part>();
    EXPECT_EQ(view(), std::pair(3.0, false));
    vitals->Seat = nullptr;
    EXPECT_EQ(view(), std::pair(4.75, true));

    const Vec3 focus = play.client.camera->Focus;
    // With the focus at the camera's own position the lock is suspended too, until the two are
    // apart again.
    play.client.camera->Focus = play.client.camera->Placement->Position;
    EXPECT_EQ(view(), std::pair(3.0, false));
    play.client.camera->Focus = focus;
    EXPECT_EQ(view(), std::pair(4.75, true));

    play.client.settings->TouchMovementMode = "ClickToMove";
    EXPECT_FALSE(play.find("ShiftlockIcon"));
    // The player's `DevTouchMovementMode` wins over the setting, so the icon returns, but the lock
    // that was on before is now off.
    play.player->DevTouchMovementMode = "Thumbstick";
    EXPECT_THAT(play.image("ShiftlockIcon"), EndsWith("mouseLock_off.png"));
    EXPECT_EQ(view(), std::pair(3.0, false));
    play.player->DevAllowsShiftLock = false;
    EXPECT_FALSE(play.find("ShiftlockIcon"));
}

} // namespace
} // namespace quelmar::test
