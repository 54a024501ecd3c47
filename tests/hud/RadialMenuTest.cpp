/*
 * Tests the ring menu that a gamepad's Start button opens, from the plain angle arithmetic to the
 * views its sectors lead to. The choose helper plays the whole gesture: open, tilt the stick
 * towards a sector, let go, confirm. Other tests press the same keys one by one to look at the
 * menu while it is open or closing, and check its size, its disabled sectors and what it gives
 * back afterwards.
 */
#include "CoreScripts/GamepadMenu/Sector.h"
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using Slot = radial::Slot;

void choose(Play& play, Slot slot)
{
    play.key(Key::PadStart);
    play.wait(0.2);
    // Each slot lies 60 degrees on from the last, starting at the top, so slot 1 is at 60 and slot
    // 2 at 120.
    const Vec2 down = Vec2{0, -1}.rotated(60 * static_cast<int>(slot)); // clockwise on screen, where y grows downwards
    // The stick counts upwards as positive, so y changes its sign.
    play.stick({down.X, -down.Y});
    // Letting go keeps the chosen sector, which PadA then confirms.
    play.stick({0, 0});
    play.key(Key::PadA);
    play.wait(0.6);
}

TEST(RadialMenu, AnAngleChoosesItsSectorOrANearEnabledNeighbour)
{
    const std::array withoutList{Slot::Settings, Slot::Notifications, Slot::Chat};
    // The sectors are not centred on multiples of 60: Settings runs from 337 through 0 to 36.
    for (const auto& [angle, slot] : {std::pair{0, Slot::Settings},
                                      {36, Slot::Settings},
                                      {96, Slot::PlayerList},
                                      {336, Slot::Chat},
                                      {337, Slot::Settings}})
        EXPECT_EQ(radial::getSelectedObjectFromAngle(angle, radial::SLOTS), slot) << angle;
    // The player list is missing here, so its angles go to a neighbour if one is near. 50 is 14
    // degrees past 36 and still falls to Settings, while 66 is 30 past it and too far from either
    // side.
    EXPECT_EQ(radial::getSelectedObjectFromAngle(50, withoutList), Slot::Settings);
    EXPECT_EQ(radial::getSelectedObjectFromAngle(70, withoutList), Slot::Notifications);
    EXPECT_EQ(radial::getSelectedObjectFromAngle(66, withoutList), std::nullopt);
}

TEST(RadialMenu, EachSectorOpensItsView)
{
    const std::pair<Slot, std::function<bool(Play&)>> views[]{
        {Slot::Settings, [](Play& play) { return play.isOnScreen("GameSettingsTab"); }},
        {Slot::PlayerList, [](Play& play) { return play.require<PlayerlistModule>().IsOpen(); }},
        {Slot::Notifications, [](Play& play) { return play.isOnScreen("AlertViewText"); }},
        {Slot::LeaveGame, [](Play& play) { return play.isOnScreen("LeaveGamePage"); }},
        {Slot::Backpack, [](Play& play) { return play.require<BackpackScript>().IsOpen; }},
        {Slot::Chat, [](Play& play) { return !play.require<Chat>().GetVisibility(); }},
    };
    for (const auto& [slot, hasActed] : views) {
        Play play({.flags = {"UseInGameTopBar"}});
        play.key(Key::Tab);
        play.stick({0, 0});
        // Checked beforehand too, so that a view which was open already cannot pass for one the
        // sector opened.
        EXPECT_FALSE(hasActed(play)) << static_cast<int>(slot);
        choose(play, slot);
        EXPECT_TRUE(hasActed(play)) << static_cast<int>(slot);
        EXPECT_FALSE(play.isOnScreen("GamepadSettingsFrame"));
    }
}

TEST(RadialMenu, ClosingGivesEverythingBackAlsoWhenStartIsPressedMeanwhile)
{
    Play play({.device = DeviceKind::Tv});
    const auto bound = play.client.actions.names();
    play.key(Key::PadStart);
    play.key(Key::PadA);
    EXPECT_TRUE(play.client.gui.MenuIsOpen);
    EXPECT_FALSE(play.client.selection.NavigationEnabled);

    play.key(Key::PadB);
    // Start comes while the ring is still closing, and must neither open it again nor leave its
    // bindings behind.
    play.key(Key::PadStart);
    play.wait(0.3);
    EXPECT_FALSE(play.isOnScreen("GamepadSettingsFrame"));
    EXPECT_FALSE(play.client.gui.MenuIsOpen);
    EXPECT_TRUE(play.client.selection.NavigationEnabled);
    // The same names as before the ring opened, in any order: nothing added is left over and
    // nothing taken away is missing.
    EXPECT_THAT(play.client.actions.names(), testing::UnorderedElementsAreArray(bound));
}

TEST(RadialMenu, TheOpenRingAndItsHintFitEveryScreen)
{
    // A side of 0 opens on the device's own screen; any other resizes the window while the ring is open.
    const struct {
        DeviceKind device;
        Vec2 resizedTo;
        // The ring's expected width. Small screens scale 408 by half their free height over 274:
        // at 360 high, (360 - 36) / 2 is 162, which gives about 241.2.
        double side;
    } cases[]{
        {DeviceKind::Desktop, {}, 408.0},
        {DeviceKind::Phone, {}, 408 * 327 / 2 / 274.0},
        {DeviceKind::Tablet, {}, 408.0},
        {DeviceKind::Tv, {}, 408.0},
        {DeviceKind::Desktop, {640, 360}, 408 * 324 / 2 / 274.0}, // less the top bar's 36
    };
    for (const auto& [device, resizedTo, side] : cases) {
        Play play({.device = device, .flags = {"UseInGameTopBar"}});
        play.key(Key::PadStart);
        play.wait(0.3);
        if (resizedTo != Vec2{}) {
            play.client.screen.resize(resizedTo);
            play.wait(0.3);
        }
        const Rect area{{}, play.client.root->AbsoluteSize};
        const Rect ring = play.get("GamepadSettingsFrame")->bounds();
        EXPECT_NEAR(ring.size().X, side, 1e-9);
        EXPECT_NEAR((ring.center() - area.center()).length(), 0, 1e-9);
        for (const auto& [part, inRing] : {std::pair{"CloseHint", false},
                                           {"closeHintText", false},
                                           {"PlayerList/MouseFrame", true},
                                           {"Backpack/MouseFrame", true}}) {
            const Rect bounds = play.get("GamepadSettingsFrame/" + std::string(part))->bounds();
            EXPECT_EQ(area.intersected(bounds), bounds) << part;
            // The hint must not lie wholly within the ring, while the mouse frames of the sectors
            // must.
            EXPECT_EQ(ring.intersected(bounds) == bounds, inRing) << part;
        }
    }
}

TEST(RadialMenu, SwitchesDisableSectorsAndATelevisionNeverHasChat)
{
    Play play({.device = DeviceKind::Tv});
    play.key(Key::PadStart);
    // This tilt is about 73 degrees clockwise from the top, well inside the player list's sector.
    play.stick({1, 0.3});
    EXPECT_TRUE(play.get("GamepadSettingsFrame/PlayerList/Selected")->Visible);

    play.client.switches.set(CoreGuiType::All, false);
    // Disabling a sector also takes away its highlight, though the stick has not moved.
    EXPECT_FALSE(play.get("GamepadSettingsFrame/PlayerList/Selected")->Visible);
    play.client.switches.set(CoreGuiType::All, true);
    EXPECT_THAT(play.image("GamepadSettingsFrame/PlayerList"), testing::EndsWith("/TopRight.png"));
    // All switches are on again, yet chat keeps its empty image on this device.
    EXPECT_THAT(play.image("GamepadSettingsFrame/Chat"), testing::EndsWith("/EmptyTopLeft.png"));
}

} // namespace
} // namespace quelmar::test
