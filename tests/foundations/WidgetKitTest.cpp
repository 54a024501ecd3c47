/*
 * Builds settings widgets on a page and works them by pointer, keyboard, gamepad and touch,
 * without the menu around them. KitTest shows one page and makes it active; addRow puts a widget
 * on it, and record collects the numbers it reports in fired, which tests compare in order. Where
 * a widget talks to its menu, NotingHub stands in and notes the requests. The last tests turn to
 * pages, property tweens and easing curves.
 */
#include "Modules/Settings/SettingsPageFactory.h"
#include "Modules/Settings/Utility/PropertyTweener.h"
#include "Modules/Settings/Utility/Utility.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A menu that only notes what the widgets ask of it.
class NotingHub : public Hub {
public:
    bool Active() const override { return active; }
    void SetActive(bool value) override
    {
        active = value;
        activations.push_back(value);
        // Hands the state on to the page, if a test has set one, so that page->Active shows what a
        // widget asked for.
        if (page)
            page->Active = value;
    }
    void ScrollToFrame(const Ref<GuiObject>& frame) override { scrolledTo.push_back(frame->Name); }
    void HideBar() override { bar.emplace_back("hidden"); }
    void ShowBar() override { bar.emplace_back("shown"); }
    bool isShieldVisible() const override { return true; }
    SettingsPage* CurrentPage() const override { return page; }
    void SwitchToPage(SettingsPage&, bool) override {}
    bool GetVisibility() const override { return true; }
    void SetVisibility(bool, bool, SettingsPage*) override {}
    void PopMenu(bool) override {}
    void setPagesClipped(bool) override {}
    void setBottomBarVisible(bool) override {}
    void ShowShield() override {}

    bool active = true;
    SettingsPage* page = nullptr;
    std::vector<bool> activations;
    std::vector<std::string> scrolledTo;
    std::vector<std::string> bar;
};

// One page on screen, without a menu around it.
class KitTest : public testing::Test {
protected:
    explicit KitTest(DeviceKind device = DeviceKind::Desktop) : play({.device = device, .startsInterface = false})
    {
        // Runs in the body, when the members declared after page, client among them, already
        // exist.
        play.finish([&] { page = std::make_unique<SettingsPage>(client); });
        page->Display(play.get("ControlFrame"), true);
        page->Active = true;
    }

    template <class Options>
    auto& addRow(const std::string& name, const Options& options, double spacing = 0)
    {
        // decltype does not evaluate its operand, so this names the widget's type without adding a
        // row; the row is made in the task below.
        decltype(&kit.AddNewRow(*page, name, options).changer) changer = nullptr;
        play.run([&] { changer = &kit.AddNewRow(*page, name, options, spacing).changer; });
        return *changer;
    }

    void record(Event<int>& event)
    {
        // Several widgets may share fired; their events then stand in it in the order they came.
        event.connect([this](int value) { fired.push_back(value); });
    }

    NotingHub hub; // outlives every widget that may hold it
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

class TenFootKitTest : public KitTest {
protected:
    TenFootKitTest() : KitTest(DeviceKind::Tv) {}
};

TEST_F(KitTest, RowsStackWithTheirSpacingAndTakeTheSelectionUnderThePointer)
{
    auto& slider = addRow("Volume", Slider::Options{10, 5}, 270);
    auto& selector = addRow("Mode", Selector::Options{{"On", "Off"}, 1});
    // Volume starts at its spacing of 270 and is 50 high, so Mode follows at 320 and the page ends
    // at 370.
    EXPECT_EQ(play.get("ModeFrame")->Position, Dim2(0, 0, 0, 320));
    EXPECT_EQ(page->GetSize(), Vec2(1280, 370));
    EXPECT_EQ(slider.SliderFrame->bounds(), (Rect{{778, 270}, {1280, 320}}));

    play.move("ModeLabel");
    EXPECT_TRUE(client.selection.is(selector.SelectorFrame));
    EXPECT_EQ(play.get("ModeFrame")->BackgroundTransparency, 0.5);
    play.key(Key::PadUp);
    EXPECT_TRUE(client.selection.is(slider.SliderFrame));
    EXPECT_EQ(play.get("ModeFrame")->BackgroundTransparency, 1);

    // With the page inactive the pointer may not move the selection; the second move is the
    // telling one, as the slider is selected already.
    page->Active = false;
    play.move("VolumeLabel");
    play.move("ModeLabel");
    EXPECT_TRUE(client.selection.is(slider.SliderFrame));
}

TEST_F(TenFootKitTest, RowsStandFartherApartAndSpeakLarger)
{
    addRow("Mode", Selector::Options{{"On"}, 1});
    addRow("Volume", Slider::Options{10, 5});
    // 90 from row to row, against 50 on a desktop.
    EXPECT_EQ(play.get("VolumeFrame")->Position, Dim2(0, 0, 0, 90));
    EXPECT_EQ(play.get<TextLabel>("ModeLabel")->FontSize, 36);
    EXPECT_EQ(play.get<TextLabel>("ModeFrame/Selection1")->FontSize, 36);
}

TEST_F(KitTest, ASliderClampsAndFiresOnlyForAChange)
{
    auto& slider = addRow("Volume", Slider::Options{10, 0});
    record(slider.ValueChanged);
    // Raises the value from 0 to 1 without an event, so the SetValue(1) that follows is no change.
    // 12 is then clamped to 10 and -3 to 1, and those two fire.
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
    // Two pixels past Step4 lies in a gap, so the value stays 2. The height of 600 shows that only
    // x matters in a drag.
    play.move({play.get("Step4")->bounds().Max.X + 2, 600});
    play.move("Step7");
    // A release left of the first step still sets 0; the move after it no longer counts.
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
    // The press still holds, so the drag goes on: Step7 was missed, Step4 counts.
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
    // The press steps at once and the hold adds two repeats by 0.45 seconds: 0 to 3.
    play.wait(0.45);
    EXPECT_EQ(slider.GetValue(), 3);

    client.selection.clear();
    // The key goes up while the slider is not selected, and selecting it again must not revive the
    // repeat.
    play.keyUp(Key::Right);
    page->SelectARow();
    play.wait(0.5);
    EXPECT_EQ(slider.GetValue(), 3);

    play.stick({-0.9, 0});
    play.wait(0.25);
    // Half way out no longer counts as held; -0.9 had stepped twice, from 3 to 1.
    play.stick({-0.5, 0});
    play.wait(0.5);
    EXPECT_EQ(slider.GetValue(), 1);
}

TEST_F(KitTest, ASliderShowsItsEndsAndDarkensWhileSwitchedOff)
{
    auto& two = addRow("Two", Slider::Options{2, 1});
    EXPECT_THAT(play.image("TwoFrame/Step1"), EndsWith("/SelectedBarLeft.png"));
    EXPECT_THAT(play.image("TwoFrame/Step2"), EndsWith("/BarRight.png"));

    two.SetInteractable(false);
    EXPECT_THAT(play.image("TwoFrame/Step1"), EndsWith("/BarLeft.png"));
    EXPECT_EQ(two.GetValue(), 1);
    // Switching off stops the user only: a call still sets the value, and the picture follows.
    two.SetValue(2);
    EXPECT_THAT(play.image("TwoFrame/Step2"), EndsWith("/SelectedBarRight.png"));

    addRow("One", Slider::Options{1, 0});
    EXPECT_THAT(play.image("OneFrame/Step1"), EndsWith("/BarLeft.png"));
    EXPECT_EQ(play.get("OneFrame/Slider")->AbsoluteSize->X, 116 + 35);
}

TEST_F(KitTest, ASliderRepeatsUntilItsOwnInputEnds)
{
    auto& slider = addRow("Volume", Slider::Options{10, 0});
    page->SelectARow();
    play.stick({0.9, 0});
    // Another key's press and release must not end the stick's repeat.
    play.key(Key::L);
    play.wait(0.45);
    EXPECT_EQ(slider.GetValue(), 3);
    play.stick({0.8, 0}); // on the edge of the dead zone, which neither starts nor stops a repeat
    play.wait(0.25);
    EXPECT_EQ(slider.GetValue(), 4);
    play.stick({0, 0});

    play.press("Slider/RightButton");
    // The release falls outside the button, yet it must end the repeat: one step from 4 to 5, no
    // more.
    play.release({700, 700});
    play.wait(0.5);
    EXPECT_EQ(slider.GetValue(), 5);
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
    // Left from 1 wraps to 3, D wraps to 1, the stick gives 2 once although it moves farther and
    // is held, and a click on the shown text steps on to 3.
    EXPECT_THAT(fired, ElementsAre(3, 1, 2, 3));
    play.wait(0.2);
    EXPECT_THAT(play.drawnTexts(), ElementsAre("Mode", "Three"));

    fired.clear();
    selector.SetInteractable(false);
    play.click("Selector/RightButton");
    // 0 and 4 are out of range and ignored. 3 is the present index, yet setting it fires, and does
    // so while switched off.
    for (const int index : {0, 4, 3})
        selector.SetSelectionIndex(index);

    // The stick that was pushed before is still the same push afterwards.
    play.stick({0.85, 0});
    selector.SetInteractable(true);
    client.selection.select(selector.SelectorFrame);
    play.stick({0.9, 0});
    EXPECT_THAT(fired, ElementsAre(3));
}

TEST_F(TouchKitTest, WidgetsAnswerATouchAndLeaveTheSelectionAlone)
{
    record(addRow("Mode", Selector::Options{{"On", "Off"}, 1}).IndexChanged);
    record(addRow("Volume", Slider::Options{10, 5}).ValueChanged);
    play.click("Selector/RightButton");
    play.press("Slider/RightButton");
    // Held for half a second by touch, the arrow steps just once, 5 to 6.
    play.wait(0.5);
    EXPECT_THAT(fired, ElementsAre(2, 6));
    EXPECT_FALSE(client.selection.selected());
}

TEST_F(KitTest, ADropDownIsPickedFromByPointerKeyboardAndGamepad)
{
    auto& dropDown = addRow("Reason", DropDown::Options{{"Red", "Green", "Blue"}});
    record(dropDown.IndexChanged);
    // Items count from 1; 0 means that nothing is chosen yet.
    EXPECT_EQ(dropDown.GetSelectedIndex(), 0);

    play.click("DropDownFrameButton");
    EXPECT_EQ(play.get("DropDownSelectionFrame")->bounds(), (Rect{{440, 271}, {840, 449}}));
    play.click("Selection3");
    // Return opens the list on item 3, Up and Return pick 2. PadA opens it on 2; the second PadUp
    // stays at 1, the top, and PadA picks it.
    for (const Key key : {Key::Return, Key::Up, Key::Return, Key::PadA, Key::PadUp, Key::PadUp, Key::PadA})
        play.key(key);
    EXPECT_THAT(fired, ElementsAre(3, 2, 1));
    EXPECT_EQ(play.text("DropDownFrameTextLabel"), "Red");
}

TEST_F(KitTest, ADropDownRowFindsItsHubLaterAndTellsItOfEveryClosing)
{
    hub.page = page.get();
    auto& dropDown = addRow("Reason", DropDown::Options{{"Red", "Green", "Blue"}, 2});
    EXPECT_EQ(dropDown.GetSelectedIndex(), 2);
    EXPECT_EQ(play.text("DropDownFrameTextLabel"), "Green");
    // The row was built without a hub, so the widget has to find it through its page afterwards.
    page->SetHub(hub);

    play.click(dropDown.DropDownFrame);
    EXPECT_FALSE(page->Active);
    play.key(Key::Escape);
    EXPECT_TRUE(page->Active);
    EXPECT_THAT(hub.scrolledTo, Contains("ReasonFrame"));

    dropDown.ResetSelectionIndex();
    EXPECT_FALSE(dropDown.GetSelectedIndex());
    EXPECT_EQ(play.text("DropDownFrameTextLabel"), "Choose One");
    dropDown.SetInteractable(false);
    // Opening sends false and Escape true. ResetSelectionIndex and SetInteractable(false) send the
    // other two, although the list is closed by then.
    EXPECT_THAT(hub.activations, ElementsAre(false, true, true, true));
    EXPECT_EQ(dropDown.DropDownFrame->ZIndex, 1);
    EXPECT_FALSE(play.get<BoolValue>("DropDownFrameButton/Enabled")->Value);
    client.selection.clear();
    play.move({700, 700});
    play.move("ReasonLabel");
    EXPECT_FALSE(client.selection.selected()); // a switched-off widget is passed over
    dropDown.SetInteractable(true);
    EXPECT_EQ(dropDown.DropDownFrame->ZIndex, 2);
    EXPECT_TRUE(play.get<BoolValue>("DropDownFrameButton/Enabled")->Value);
}

TEST_F(KitTest, ADropDownKeepsItsIndexWhenAValueOrARebuildNamesNoItem)
{
    auto& dropDown = addRow("Reason", DropDown::Options{{"Red", "Green", "Green"}, 2});
    record(dropDown.IndexChanged);
    EXPECT_FALSE(dropDown.SetSelectionByValue("Blue"));
    // Of two equal items the last one is taken, so this fires 3, as does setting 3 again; 4 and
    // the shorter list fire nothing.
    EXPECT_TRUE(dropDown.SetSelectionByValue("Green"));
    dropDown.SetSelectionIndex(3);
    dropDown.SetSelectionIndex(4);
    // The new list has no item 3; index and shown text stay as they were.
    dropDown.UpdateDropDownList({"One"});
    EXPECT_THAT(fired, ElementsAre(3, 3));
    EXPECT_EQ(dropDown.GetSelectedIndex(), 3);
    EXPECT_EQ(play.text("DropDownFrameTextLabel"), "Green");

    dropDown.UpdateDropDownList(std::vector<std::string>(14, "Many"));
    EXPECT_EQ(play.get("DropDownSelectionFrame")->bounds(), (Rect{{440, 36}, {840, 684}}));
}

TEST_F(KitTest, AnOpenDropDownOwnsTheInputUntilItCloses)
{
    addRow("First", DropDown::Options{{"Unused"}});
    auto& dropDown = addRow("Second", DropDown::Options{{"Red", "Green"}});
    record(dropDown.IndexChanged);
    // Bound to keys that the open list must swallow; reaching it fails the test.
    client.actions.bindPress("Other", {Key::L, Key::Escape}, [] { ADD_FAILURE() << "a key got through"; });

    play.click(dropDown.DropDownFrame);
    play.move("FirstLabel");
    EXPECT_EQ(client.selection.selected()->Name, "Selection1");
    play.key(Key::L);
    play.key(Key::Escape);
    EXPECT_TRUE(client.selection.is(dropDown.DropDownFrame));
    EXPECT_THAT(client.actions.names(), ElementsAre("Other"));
    // Opening put the index on the first item although none was picked, and this raises no event.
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
    // The prompt is emptied at the first focus only, so the typed text survives the second.
    play.click(box);
    EXPECT_EQ(box->Text, "rude");

    // The pointer gave it the selection, which outlasts the focus.
    play.click({700, 700});
    EXPECT_TRUE(client.selection.is(box));
}

TEST_F(KitTest, TheGamepadPressThatOpensAnAlertDoesNotDismissIt)
{
    int dismissals = 0;
    client.actions.bindPress("Open", {Key::PadA},
                             [&] { kit.ShowAlert("Hello", "Ok", nullptr, [&] { ++dismissals; }); });
    play.key(Key::PadA);
    EXPECT_TRUE(play.isOnScreen("AlertViewText"));

    // Dismisses the alert without reaching Open, which would show a new one.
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

TEST_F(KitTest, AnAlertOverAPageHidesItAndEachOfItsKeysDismissesItOnce)
{
    hub.page = page.get();
    for (const Key key : {Key::Escape, Key::PadB, Key::PadA}) {
        int dismissals = 0;
        play.run([&] { kit.ShowAlert("Thanks", "Ok", &hub, [&] { ++dismissals; }); });
        play.wait(0.3);
        EXPECT_FALSE(page->Page->Visible);
        EXPECT_EQ(play.get("AlertViewBacking")->bounds(), (Rect{{128, 72}, {1152, 422}}));
        play.key(key);
        // The second press finds the alert gone and must not call back again.
        play.key(key);
        EXPECT_EQ(dismissals, 1);
        EXPECT_FALSE(play.find("AlertViewBacking"));
        // The alert hid the page, so it is put back for the next key.
        page->Display(play.get("ControlFrame"), true);
    }
    EXPECT_THAT(hub.bar, ElementsAre("hidden", "shown", "hidden", "shown", "hidden", "shown"));
    EXPECT_THAT(client.actions.names(), IsEmpty());

    play.run([&] { kit.ShowAlert("Again", "Ok", &hub, {}); });
    // A closing hub takes the alert away without a key.
    hub.Closing.fire();
    EXPECT_FALSE(play.find("AlertViewBacking"));
}

TEST_F(KitTest, AStyledButtonAsksTheHubOfItsPageOnlyWhileThatIsActive)
{
    StyledButton made;
    play.run([&] { made = kit.MakeStyledButton("Go", "Go", {0, 100, 0, 50}, {}, page.get()); });
    made.button->Parent = page->Page;
    const auto row = Create<Frame>({prop::Name = "GoRow", prop::Parent = page->Page});
    made.setRowRef(row);
    const auto isLit = [&] { return play.image("GoButton").ends_with("MenuButtonSelected.png"); };

    play.move("GoButton");
    EXPECT_TRUE(isLit());
    play.move({700, 700});
    page->SetHub(hub);
    hub.active = false;
    play.move("GoButton");
    EXPECT_FALSE(isLit());
    play.move({700, 700});
    hub.active = true;
    play.click("GoButton");
    EXPECT_TRUE(isLit());
    // The row set by setRowRef is scrolled to, not the button; the entries without a hub or with
    // an inactive one noted nothing.
    EXPECT_THAT(hub.scrolledTo, ElementsAre("GoRow"));
}

TEST_F(KitTest, AStyledButtonLightsUpAndTellsWhetherAGamepadClickedIt)
{
    StyledButton made;
    play.run([&] {
        made = kit.MakeStyledButton("Go", "Go", {0, 100, 0, 50}, [&](bool pad) { fired.push_back(pad); });
    });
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
    // Without cancelling the hide just begun, the page would turn invisible within the next 0.2
    // seconds, as it did above.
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
    EXPECT_EQ(tween->GetPercentComplete(), 0);
    play.wait(0.5);
    tween->Cancel();
    play.wait(1);
    // Ease-out at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, so 0.25 is left, and
    // Cancel freezes it there.
    EXPECT_NEAR(frame->BackgroundTransparency, 0.25, 0.001);
    EXPECT_FALSE(tween->IsFinished());

    // Finish works after a Cancel too and jumps to the end; the second Finish does not call back
    // again.
    tween->Finish();
    tween->Finish();
    tween->Cancel();
    EXPECT_EQ(frame->BackgroundTransparency, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(tween->IsFinished());
    EXPECT_EQ(tween->GetPercentComplete(), 1);
}

TEST_F(KitTest, APropertyTweenOfNoLengthLandsAtOnceAndCallsBackFromItsTask)
{
    const auto frame = Create<Frame>();
    int callbacks = 0;
    Ref<PropertyTweener> tween;
    play.run([&] {
        tween = TweenProperty(client, frame, frame->BackgroundTransparency, 1, 0.3, 0, GetEaseLinear(),
                              [&] { ++callbacks; });
        // The final value is set within the call, but the callback waits for the next step, so the
        // caller has tween in hand before it runs.
        EXPECT_DOUBLE_EQ(frame->BackgroundTransparency, 0.3);
        EXPECT_EQ(callbacks, 0);
    });
    play.step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(tween->IsFinished());
}

TEST(Easing, FollowsItsCurveAndEndsExactlyOnTheFinalValue)
{
    struct Case {
        Easing easing;
        Seconds elapsed;
        double value; // from 0 by 4 in 2 seconds
    };
    // In and out at 0.5 of 2 seconds: t = 0.25, 2 * t * t = 0.125, times 4 gives 0.5. An elapsed
    // time of 3 lies past the end and stays at 4.
    const Case cases[]{
        {GetEaseLinear(), 0.5, 1},      {GetEaseOutQuad(), 1, 3}, {GetEaseInOutQuad(), 0.5, 0.5},
        {GetEaseInOutQuad(), 1.5, 3.5}, {GetEaseLinear(), 3, 4},  {GetEaseOutQuad(), 2, 4},
        {GetEaseInOutQuad(), 2, 4},
    };
    for (const Case& each : cases)
        EXPECT_DOUBLE_EQ(each.easing(each.elapsed, 0, 4, 2), each.value) << each.elapsed;
}

} // namespace
} // namespace quelmar::test
