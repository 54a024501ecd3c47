#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/PropertyTweener.h"
#include "Modules/Settings/Utility/Utility.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// One page on screen, without a menu around it.
class KitTest : public testing::Test {
protected:
    explicit KitTest(DeviceKind device = DeviceKind::Desktop) : play({.device = device, .startsInterface = false})
    {
        play.finish([&] { page = std::make_unique<SettingsPage>(client); });
        page->Display(play.get("ControlFrame"), true);
        page->Active = true;
    }

    template <class Options>
    auto& addRow(const std::string& name, const Options& options, double spacing = 0)
    {
        decltype(&kit.AddNewRow(*page, name, options).changer) changer = nullptr;
        play.run([&] { changer = &kit.AddNewRow(*page, name, options, spacing).changer; });
        return *changer;
    }

    void record(Event<int>& event)
    {
        event.connect([this](int value) { fired.push_back(value); });
    }

    std::unique_ptr<SettingsPage> page;
    Play play;
    Client& client = play.client;
    Utility& kit = play.require<Utility>();
    std::vector<int> fired;
};

class TouchKitTest : public KitTest {
protected:
    TouchKitTest() : KitTest(DeviceKind::Phone) {}
};

TEST_F(KitTest, RowsStackWithTheirSpacingAndTakeTheSelectionUnderThePointer)
{
    auto& slider = addRow("Volume", Slider::Options{10, 5}, 270);
    auto& selector = addRow("Mode", Selector::Options{{"On", "Off"}, 1});
    EXPECT_EQ(play.get("ModeFrame")->Position, Dim2(0, 0, 0, 320));
    EXPECT_EQ(page->GetSize(), Vec2(1280, 370));
    EXPECT_EQ(slider.SliderFrame->bounds(), (Rect{{778, 270}, {1280, 320}}));

    play.move("ModeLabel");
    EXPECT_TRUE(client.selection.is(selector.SelectorFrame));
    EXPECT_EQ(play.get("ModeFrame")->BackgroundTransparency, 0.5);
    play.key(Key::PadUp);
    EXPECT_TRUE(client.selection.is(slider.SliderFrame));
    EXPECT_EQ(play.get("ModeFrame")->BackgroundTransparency, 1);

    page->Active = false;
    play.move("VolumeLabel");
    play.move("ModeLabel");
    EXPECT_TRUE(client.selection.is(slider.SliderFrame));
}

TEST_F(KitTest, ASliderClampsAndFiresOnlyForAChange)
{
    auto& slider = addRow("Volume", Slider::Options{10, 0});
    record(slider.ValueChanged);
    slider.SetMinStep(1);
    for (const int value : {1, 12, 10, -3})
        slider.SetValue(value);
    EXPECT_THAT(fired, ElementsAre(10, 1));
    EXPECT_FALSE(play.isOnScreen("Slider/LeftButton"));
    EXPECT_THAT(play.image("Step1"), EndsWith("/SelectedBarLeft.png"));
    EXPECT_THROW(kit.CreateNewSlider({0, 0}), Error);

    // A lower minimum gives the left arrow back, since the value can now step down.
    slider.SetMinStep(0);
    EXPECT_TRUE(play.isOnScreen("Slider/LeftButton"));
}

TEST_F(KitTest, ASliderIsDraggedUntilTheReleaseAndIgnoresTheGaps)
{
    record(addRow("Volume", Slider::Options{10, 5}).ValueChanged);
    play.press("Step2");
    play.move({play.get("Step4")->bounds().Max.X + 2, 600});
    play.move("Step7");
    play.release({0, 600});
    play.move("Step9");
    EXPECT_THAT(fired, ElementsAre(2, 7, 0));
}

TEST_F(KitTest, ASliderMadeNonInteractableInMidDragIgnoresTheMoves)
{
    auto& slider = addRow("Volume", Slider::Options{10, 5});
    record(slider.ValueChanged);
    play.press("Step2");
    slider.SetInteractable(false);
    play.move("Step7");
    slider.SetInteractable(true);
    play.move("Step4");
    play.release("Step4");
    EXPECT_THAT(fired, ElementsAre(2, 4));
}

TEST_F(KitTest, ASliderRepeatsAHeldDirectionAndForgetsItWithTheSelection)
{
    auto& slider = addRow("Volume", Slider::Options{10, 0});
    page->SelectARow();
    play.keyDown(Key::Right);
    play.wait(0.45);
    EXPECT_EQ(slider.GetValue(), 3);

    client.selection.clear();
    play.keyUp(Key::Right);
    page->SelectARow();
    play.wait(0.5);
    EXPECT_EQ(slider.GetValue(), 3);

    play.stick({-0.9, 0});
    play.wait(0.25);
    play.stick({-0.5, 0});
    play.wait(0.5);
    EXPECT_EQ(slider.GetValue(), 1);
}

TEST_F(KitTest, ASelectorWrapsAndStepsOnceForEachInput)
{
    auto& selector = addRow("Mode", Selector::Options{{"One", "Two", "Three"}, 1});
    record(selector.IndexChanged);
    play.click("Selector/LeftButton");
    play.key(Key::D);
    play.stick({0.9, 0});
    play.stick({1, 0});
    play.wait(0.5);
    play.click("Selection2");
    EXPECT_THAT(fired, ElementsAre(3, 1, 2, 3));
    play.wait(0.2);
    EXPECT_THAT(play.drawnTexts(), ElementsAre("Mode", "Three"));

    fired.clear();
    selector.SetInteractable(false);
    play.click("Selector/RightButton");
    for (const int index : {0, 4, 3})
        selector.SetSelectionIndex(index);
    EXPECT_THAT(fired, ElementsAre(3));
}

TEST_F(TouchKitTest, WidgetsAnswerATouchAndLeaveTheSelectionAlone)
{
    record(addRow("Mode", Selector::Options{{"On", "Off"}, 1}).IndexChanged);
    record(addRow("Volume", Slider::Options{10, 5}).ValueChanged);
    play.click("Selector/RightButton");
    play.press("Slider/RightButton");
    play.wait(0.5);
    EXPECT_THAT(fired, ElementsAre(2, 6));
    EXPECT_FALSE(client.selection.selected());
}

TEST_F(KitTest, ADropDownIsPickedFromByPointerKeyboardAndGamepad)
{
    auto& dropDown = addRow("Reason", DropDown::Options{{"Red", "Green", "Blue"}});
    record(dropDown.IndexChanged);
    EXPECT_EQ(dropDown.GetSelectedIndex(), 0);

    play.click("DropDownFrameButton");
    EXPECT_EQ(play.get("DropDownSelectionFrame")->bounds(), (Rect{{440, 271}, {840, 449}}));
    play.click("Selection3");
    for (const Key key : {Key::Return, Key::Up, Key::Return, Key::PadA, Key::PadUp, Key::PadUp, Key::PadA})
        play.key(key);
    EXPECT_THAT(fired, ElementsAre(3, 2, 1));
    EXPECT_EQ(play.text("DropDownFrameTextLabel"), "Red");
}

TEST_F(KitTest, AnOpenDropDownOwnsTheInputUntilItCloses)
{
    addRow("First", DropDown::Options{{"Unused"}});
    auto& dropDown = addRow("Second", DropDown::Options{{"Red", "Green"}});
    record(dropDown.IndexChanged);
    client.actions.bindPress("Other", {Key::L, Key::Escape}, [] { ADD_FAILURE() << "a key got through"; });

    play.click(dropDown.DropDownFrame);
    play.move("FirstLabel");
    EXPECT_EQ(client.selection.selected()->Name, "Selection1");
    play.key(Key::L);
    play.key(Key::Escape);
    EXPECT_TRUE(client.selection.is(dropDown.DropDownFrame));
    EXPECT_THAT(client.actions.names(), ElementsAre("Other"));
    EXPECT_EQ(dropDown.GetSelectedIndex(), 1);
    EXPECT_THAT(fired, IsEmpty());

    dropDown.SetInteractable(false);
    play.click(dropDown.DropDownFrame);
    EXPECT_FALSE(dropDown.isOpen());
}

TEST_F(KitTest, ATextRowDropsItsPromptOnceAndIsFocusedByReturn)
{
    const auto box = addRow("Describe it", TextBoxValueChanger::Options{}).box;
    client.selection.select(box);
    play.key(Key::Return);
    play.type("rude");
    play.key(Key::Return);
    EXPECT_FALSE(client.selection.selected());
    play.click(box);
    EXPECT_EQ(box->Text, "rude");
}

TEST_F(KitTest, TheGamepadPressThatOpensAnAlertDoesNotDismissIt)
{
    int dismissals = 0;
    client.actions.bindPress("Open", {Key::PadA},
                             [&] { kit.ShowAlert("Hello", "Ok", nullptr, [&] { ++dismissals; }); });
    play.key(Key::PadA);
    EXPECT_TRUE(play.isOnScreen("AlertViewText"));

    play.key(Key::PadA);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(play.find("AlertViewBacking"));
    EXPECT_THAT(client.actions.names(), ElementsAre("Open"));
}

TEST_F(KitTest, AnAlertShrinksToALowScreen)
{
    client.screen.resize({600, 300});
    play.run([&] { kit.ShowAlert("Hello", "Ok", nullptr, {}, true); });
    EXPECT_EQ(play.get("AlertViewBacking")->bounds(), (Rect{{100, 0}, {500, 300}}));
    play.click("AlertViewButtonButton");
    EXPECT_FALSE(play.find("AlertViewBacking"));
}

TEST_F(KitTest, AStyledButtonLightsUpAndTellsWhetherAGamepadClickedIt)
{
    StyledButton made;
    play.run([&] { made = kit.MakeStyledButton("Go", "Go", {0, 100, 0, 50}, [&](bool pad) { fired.push_back(pad); }); });
    made.button->Parent = page->Page;
    play.click("GoButton");
    EXPECT_THAT(play.image("GoButton"), EndsWith("MenuButtonSelected.png"));
    play.move({500, 500});
    EXPECT_THAT(play.image("GoButton"), EndsWith("MenuButton.png"));
    client.selection.select(made.button);
    play.key(Key::PadA);
    EXPECT_THAT(fired, ElementsAre(false, true));
}

TEST_F(KitTest, APageParksWhenHiddenAndPlacingItAtOnceCancelsThat)
{
    page->TabPosition = 1;
    page->Hide(-1, 3);
    play.wait(0.1);
    EXPECT_FALSE(page->Page->Visible);
    EXPECT_EQ(page->Page->Position, Dim2(-2, 0, 0, 0));

    page->Hide(0, 0);
    page->Display(play.get("ControlFrame"), true);
    play.wait(0.2);
    EXPECT_TRUE(page->Page->Visible);
    EXPECT_EQ(page->Page->Position, Dim2());
}

TEST_F(KitTest, APropertyTweenStopsOnCancelAndCallsBackOnceOnFinish)
{
    const auto frame = Create<Frame>();
    int callbacks = 0;
    const auto tween =
        TweenProperty(client, frame, frame->BackgroundTransparency, 1, 0, 1, GetEaseOutQuad(), [&] { ++callbacks; });
    play.wait(0.5);
    tween->Cancel();
    play.wait(1);
    EXPECT_NEAR(frame->BackgroundTransparency, 0.25, 0.001);
    EXPECT_FALSE(tween->IsFinished());

    tween->Finish();
    tween->Finish();
    EXPECT_EQ(frame->BackgroundTransparency, 0);
    EXPECT_EQ(callbacks, 1);
}

} // namespace
} // namespace quelmar::test
