/*
 * Tests the parts of the display that a player sees during the game: the health bar, the vehicle's
 * speed display and the touch buttons for bound actions. Each test starts the script it needs or
 * the whole interface, changes the character's vitals, a seat or the bound actions, and then reads
 * the resulting objects by name. Sizes and frame-driven values are read after a step where the
 * script needs a frame to act. Where order on screen matters, the draw list is searched as well.
 */
#include "Modules/BackpackScript/BackpackScript.h"
#include "local/LocalContextActions.h"
#include "platform/scene/VehicleSeat.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;

// Looks up the current character each time, so after a respawn it gives the new character's
// vitals.
Ref<Vitals> vitalsOf(const Play& play)
{
    return Vitals::of(play.player->Character.get());
}

class ClassicHealthTest : public testing::Test {
protected:
    ClassicHealthTest()
    {
        // Set before the script starts, so that it finds a health below the maximum and must not
        // take that for a hit.
        vitalsOf(play)->Health = 60;
        play.client.startScript("CoreScripts/HealthScript", play.client.root);
        play.step(2);
    }

    bool flashesAt(double health)
    {
        // Hidden by hand first, so that the answer depends on this change alone and not on an
        // earlier flash.
        play.get("HurtOverlay")->Visible = false;
        vitalsOf(play)->Health = health;
        play.step();
        return play.get("HurtOverlay")->Visible;
    }

    Play play{BARE};
};

TEST_F(ClassicHealthTest, DrawsTheFractionInItsColourWithTheCapsThatFit)
{
    struct Case {
        double health, maximum, width;
        Color color;
        int pieces;
    };
    // The full bar is 170 wide, so 26 of 100 gives 44.2. At exactly a quarter the colour is
    // already red. A bar of 10 shows only two of its three pieces and one of 6 a single piece. A
    // maximum of 0 gives a full yellow bar instead of a division by zero.
    for (const auto& [health, maximum, width, color, pieces] : {Case{26, 100, 44.2, {0.2, 1, 0.2}, 3},
                                                                {25, 100, 42.5, {1, 0.2, 0.2}, 3},
                                                                {10, 170, 10, {1, 0.2, 0.2}, 2},
                                                                {6, 170, 6, {1, 0.2, 0.2}, 1},
                                                                {0, 0, 170, {1, 1, 0.2}, 3}}) {
        vitalsOf(play)->MaxHealth = maximum;
        vitalsOf(play)->Health = health;
        const auto shown = play.get("HealthBar")->children<ImageLabel>();
        EXPECT_NEAR(play.get("HealthBar")->AbsoluteSize->X, width, 1e-9);
        EXPECT_EQ(shown.front()->ImageColor, color);
        EXPECT_EQ(std::ranges::count_if(shown, [](const auto& piece) { return piece->Visible.get(); }), pieces);
    }
}

TEST_F(ClassicHealthTest, FlashesForAHeavyHitButNotForTheHealthItStartsWith)
{
    EXPECT_FALSE(play.get("HurtOverlay")->Visible);
    // From 60 to 56 is a loss of 4 and too small, while the next step to 51 loses 5 and flashes. A
    // rise never does.
    EXPECT_FALSE(flashesAt(56));
    EXPECT_TRUE(flashesAt(51));
    EXPECT_FALSE(flashesAt(90));
    play.game.respawn(play.player);
    // The respawn gave the player a new character, so a flash here shows that the script has moved
    // on to the new vitals.
    EXPECT_TRUE(flashesAt(0));
}

TEST_F(ClassicHealthTest, FollowsItsSwitchAndComesBackWithoutAFlash)
{
    play.client.switches.set(CoreGuiType::All, false);
    EXPECT_FALSE(play.find("HealthGui"));
    // This loss of 50 happens while the bar is gone. When it returns it must show 10 of 100, 17
    // wide, without treating the difference as a fresh hit.
    vitalsOf(play)->Health = 10;
    play.client.switches.set(CoreGuiType::Health, true);
    play.step();
    EXPECT_EQ(play.get("HealthBar")->AbsoluteSize->X, 17);
    EXPECT_FALSE(play.get("HurtOverlay")->Visible);
}

TEST(VehicleHud, ShowsTheSeatsSpeedWhileTheCharacterSitsInIt)
{
    Play play(BARE);
    play.client.startScript("CoreScripts/VehicleHud", play.client.root);
    play.step();
    const auto seat = Create<VehicleSeat>();
    vitalsOf(play)->Seat = seat;

    struct Case {
        double speed, maximum;
        std::string text;
        double width;
    };
    // The speed is cut to whole numbers, so 12.9 reads 12, and it stops at 9999. The bar is 142
    // wide when full: 12.9 of 25 would be 73.27 and is drawn as 73. A maximum of zero or less
    // leaves it empty.
    for (const auto& each : {Case{12.9, 25, "12", 73}, {1e9, 25, "9999", 142}, {0, 0, "0", 0}, {5, -1, "5", 0}}) {
        seat->Velocity = Vec3{0, 0, -each.speed};
        seat->MaxSpeed = each.maximum;
        play.step();
        EXPECT_EQ(play.text("SpeedText"), each.text);
        EXPECT_EQ(play.get("SpeedBarClippingFrame")->AbsoluteSize->X, each.width);
    }

    seat->ShowsSpeed = false;
    EXPECT_FALSE(play.isOnScreen("VehicleHudFrame"));
    seat->ShowsSpeed = true;
    EXPECT_TRUE(play.isOnScreen("VehicleHudFrame"));
    play.game.respawn(play.player);
    // An ordinary part is also something to sit on, but it has no speed to show. The display must
    // stay hidden and no longer listen to every frame.
    vitalsOf(play)->Seat = Create<Part>();
    EXPECT_FALSE(play.isOnScreen("VehicleHudFrame"));
    EXPECT_FALSE(play.client.RenderStepped.hasHandlers());
}

// The place of the first item of the frame's draw list that fills this object or shows this text.
std::ptrdiff_t drawnAt(Play& play, const GuiObject& object, std::string_view text = "")
{
    // Bounds are moved by the screen's origin to match the coordinates of the draw list.
    const Rect rect = object.bounds().moved(play.client.screen.origin());
    const auto& items = play.client.screen.drawList().items;
    // When nothing matches, the result is the number of items, which is one past the last valid
    // place.
    return std::ranges::find_if(items,
                                [&](const DrawItem& item) {
                                    const auto* run = std::get_if<TextRun>(&item.shape);
                                    return text.empty() ? item.rect == rect && std::holds_alternative<Fill>(item.shape)
                                                        : run && run->text == text;
                                }) -
           items.begin();
}

TEST(VehicleHud, StandsOnTheHotbarBeneathTheInventory)
{
    for (const auto device : {DeviceKind::Desktop, DeviceKind::Tv}) {
        Play play({.device = device, .flags = {"UseInGameTopBar"}});
        // A tool is needed for the hotbar to have a first slot to measure against.
        Create<Tool>({prop::Name = "Sword", prop::Parent = play.player->tools()});
        vitalsOf(play)->Seat = Create<VehicleSeat>();
        play.step();
        ASSERT_TRUE(play.isOnScreen("VehicleHudFrame"));
        ASSERT_TRUE(play.isOnScreen("Hotbar/1"));
        // The background reaches a pixel below the frame.
        EXPECT_LE(play.get("VehicleHudFrame/HudBG")->bounds().Max.Y, play.get("Hotbar/1")->bounds().Min.Y);

        play.require<BackpackScript>().OpenClose();
        play.step();
        const auto& items = play.client.screen.drawList().items;
        const auto inventory = drawnAt(play, *play.get("Inventory"));
        // Without this check a missing inventory would give the largest place of all, and the
        // comparison below would pass for nothing.
        ASSERT_LT(inventory, std::ssize(items));
        // Items later in the list are drawn over earlier ones, so a smaller place means beneath.
        EXPECT_LT(drawnAt(play, *play.get("SpeedLabel"), "Speed"), inventory);
    }
}

class TouchButtonsTest : public testing::Test {
protected:
    TouchButtonsTest()
    {
        // Bound before the script starts, whereas the tests bind further actions afterwards, so
        // both ways to a button are covered.
        bind("Jump");
        play.client.startScript("CoreScripts/ContextActionTouch", play.client.root);
        play.step();
    }

    void bind(const std::string& name)
    {
        actions.bind({name, true, Record{{"title", name}, {"image", 5}}}, [this, name](const Input& input) {
            calls.push_back(name +
                            std::array{" began", " changed", " ended"}.at(static_cast<std::size_t>(input.state)));
        });
    }

    void touch(int finger, InputState state, const std::string& name)
    {
        // The action must have a button at this point, since the result of buttonOf is used
        // without a check.
        play.client.router.touch(finger, state, play.user.centerOf(*actions.buttonOf(name)));
    }

    Play play{{.device = DeviceKind::Tablet, .startsInterface = false}};
    // Refers into play, so it must be declared after it.
    host::LocalContextActions& actions = play.local.backends.get<host::LocalContextActions>();
    std::vector<std::string> calls;
};

TEST_F(TouchButtonsTest, EachButtonFollowsTheFirstFingerOnIt)
{
    bind("Fire");
    touch(1, InputState::Begin, "Jump");
    // Finger 1 already holds Jump, so neither this touch nor its end below calls anything.
    touch(2, InputState::Begin, "Jump");
    touch(3, InputState::Begin, "Fire");
    touch(2, InputState::End, "Jump");
    // Finger 1 has slid over to Fire but still belongs to Jump, so Jump gets the change and the
    // end. Fire is held by finger 3 throughout.
    touch(1, InputState::Change, "Fire");
    touch(1, InputState::End, "Fire");
    EXPECT_THAT(calls, ElementsAre("Jump began", "Fire began", "Jump changed", "Jump ended"));
    // Jump has been let go while Fire is still pressed, and their images differ accordingly.
    EXPECT_THAT(actions.buttonOf("Jump")->Image.get(), testing::EndsWith("id=97166444"));
    EXPECT_THAT(actions.buttonOf("Fire")->Image.get(), testing::EndsWith("id=97166756"));
}

TEST_F(TouchButtonsTest, SevenPlacesAreGivenOutLowestFirst)
{
    // Jump holds one of the seven places and the names up to 7 take the other six, so 8 gets no
    // button.
    for (const char* name : {"2", "3", "4", "5", "6", "7", "8"})
        bind(name);
    EXPECT_FALSE(actions.buttonOf("8"));

    actions.Changed.fire("3", "position", Dim2());
    EXPECT_EQ(actions.buttonOf("3")->Position, Dim2());
    actions.unbind("3");
    bind("New");
    // Binding the same name again must not use up a second place.
    bind("New");
    // New takes the place that 3 gave back, at that place's own position and not at the one 3 had
    // been moved to.
    EXPECT_EQ(actions.buttonOf("New")->Position, Dim2(0, 180, 0, 160));
    EXPECT_EQ(play.get("ContextButtonFrame")->childCount(), 7);

    play.client.input.Modal = true;
    EXPECT_FALSE(play.isOnScreen("ContextActionButton"));
}

TEST(TouchButtons, AFullClusterStaysWholeOnEveryTouchScreen)
{
    for (const auto& [device, top, size] :
         {std::tuple{DeviceKind::Phone, 48.0, 65.25}, {DeviceKind::Tablet, 36.0, 90.0}}) {
        Play play({.device = device, .startsInterface = false});
        play.client.screen.setInset({.top = top}); // the top bar's
        auto& actions = play.local.backends.get<host::LocalContextActions>();
        for (const char* name : {"1", "2", "3", "4", "5", "6", "7"})
            actions.bind({name, true, Record{}}, [](const Input&) {});
        play.client.startScript("CoreScripts/ContextActionTouch", play.client.root);
        play.step();

        const Rect area{{}, play.client.root->AbsoluteSize};
        const auto buttons = play.get("ContextButtonFrame")->children<ImageButton>();
        ASSERT_EQ(buttons.size(), 7U);
        for (const auto& button : buttons) {
            const Rect bounds = button->bounds();
            EXPECT_NEAR(bounds.size().X, size, 1e-9);
            EXPECT_NEAR(bounds.size().Y, size, 1e-9);
            // The part shared with the screen equals the button itself only if the whole button is
            // on screen.
            EXPECT_EQ(area.intersected(bounds), bounds) << testing::PrintToString(button->Position.get());
            EXPECT_GE(bounds.Min.X, area.Max.X * 0.7);
            // Two circles of the same size do not overlap when their centres are at least one
            // diameter apart, even if the squares around them do. The small allowance absorbs
            // rounding.
            for (const auto& other : buttons) // the buttons are round
                EXPECT_TRUE(other == button || (bounds.center() - other->bounds().center()).length() >= size - 1e-9);
        }
    }
}

} // namespace
} // namespace quelmar::test
