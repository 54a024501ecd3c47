#include "widgets/WidgetTest.h"

namespace quelmar::test {
namespace {

class DropDownTest : public WidgetTest {
protected:
    widgets::DropDownMenu menuOf(int count)
    {
        auto menu = script([&] { return gui.CreateDropDownMenu(numbered(count), hear); });
        menu.frame->Parent = box(200, 200);
        return menu;
    }

    std::string shownRows() const
    {
        std::string rows;
        for (const auto& choice : play.get("List")->children<TextButton>())
            rows += choice->isShown() ? choice->Text.get() + " " : "";
        return rows;
    }
};

using SliderTest = WidgetTest;
using TextTest = WidgetTest;
using LibraryTest = WidgetTest;

TEST_F(LibraryTest, HelpAnswersByNameAndByFunction)
{
    const Library& byName = play.client.loadLibrary("QmrGui");
    EXPECT_EQ(byName.Help("GetFontHeight"), "Function GetFontHeight.  Arguments: (font, fontSize). Side effect: "
                                            "returns the size in pixels of the given font + fontSize");
    EXPECT_EQ(gui.Help(&QmrGui::CreateSliderNew).value(), gui.Help("CreateSliderNew"));
    EXPECT_NE(gui.Help(&QmrGui::CreateSlider), gui.Help("CreateSliderNew"));
    EXPECT_FALSE(gui.Help(&QmrGui::CreateTutorial));
    for (const Value& unknown : List{"LayoutGuiObjects", "createSlider", 3, {}})
        EXPECT_FALSE(gui.Help(unknown));
}

TEST_F(LibraryTest, BadArgumentsRaiseTheirFixedTexts)
{
    const auto frame = box(10, 10);
    const auto update = script([&] { return gui.CreateLoadingFrame("").updateLoadingGuiPercent; });
    const std::pair<Job, std::string> cases[]{
        {[&] { gui.GetFontHeight({}, 12); }, "Font and FontSize must be non-nil"},
        {[&] { gui.GetFontHeight(Font::Arial, 13); }, "Unknown FontSize"},
        {[&] { gui.GetFontHeight(Font::Sans, 12); }, "Unknown Font Sans"},
        {[&] { gui.LayoutGuiObjects(screen, {}); }, "Frame must be a GuiObject"},
        {[&] {
             gui.LayoutGuiObjects(frame, {Create<Frame>(), 3});
         },
         "All elements that are layed out must be of type GuiObject"},
        {[&] { gui.CreateDropDownMenu({"a"}, hear).updateSelection("b"); }, "Invalid Selection Update -- b"},
        {[&] { gui.CreateTutorial("", "Key", true).showTutorial(); }, "Could not find TutorialPage1"},
        {[&] { update("half"); }, "updateLoadingGuiPercent expects number as argument, got string instead"},
        {[&] { update(1, true); }, "updateLoadingGuiPercent is set to tween new percentage, but got no tween time "
                                   "length! Please pass this in as third argument"},
        {[&] { gui.CreateSetPanel(false, {}); },
         "CreateSetPanel: userIdsForSets (first arg) is nil, should be a table of number ids"},
        {[&] { gui.CreateSetPanel(3, {}); },
         "CreateSetPanel: userIdsForSets (first arg) is of type number, should be of type table or userdata"},
        {[&] { gui.CreateSetPanel(List(), {}); },
         "CreateSetPanel: objectSelected (second arg) is nil, should be a callback function!"},
        {[&] { gui.CreateSetPanel(List(), "f"); },
         "CreateSetPanel: objectSelected (second arg) is of type string, should be of type function!"},
        {[&] { gui.CreateSetPanel(List(), listener(), true); },
         "CreateSetPanel: dialogClosed (third arg) is of type boolean, should be of type function!"},
    };
    for (const auto& [call, text] : cases)
        EXPECT_EQ(errorOf(call), text);
    EXPECT_EQ(frame->childCount(), 0);
    EXPECT_EQ(gui.GetFontHeight(Font::Legacy, 11), 17);
}

TEST_F(LibraryTest, DialogsTakeTheirIconFromTheStyleAndSpreadTheirButtons)
{
    const QmrGui::Button ok{"OK", [&] { hear("OK"); }};
    const auto dialog = [&](const char* style, std::size_t buttons) {
        return script([&] { return gui.CreateStyledMessageDialog("T", "M", style, std::vector(buttons, ok)); });
    };
    EXPECT_FALSE(dialog("ERROR", 0)->findChild("StyleImage"));
    EXPECT_DOUBLE_EQ(dialog("", 2)->findChild<GuiObject>("Button1")->Size->X.Scale, 0.8 / 3);
    EXPECT_DOUBLE_EQ(dialog("", 5)->findChild<GuiObject>("Button4")->Position->X.Scale, 0.62);

    dialog("confirm", 1)->Parent = screen;
    EXPECT_EQ(play.image("StyleImage"), "https://www.quelmar.example/asset/?id=9003");
    play.click("Button1");
    EXPECT_THAT(heard, ElementsAre("OK"));
    EXPECT_TRUE(play.isOnScreen("MessageDialog"));
}

TEST_F(LibraryTest, AWidgetLivesAsLongAsItsRootAndNoLonger)
{
    auto token = std::make_shared<int>();
    const std::weak_ptr watch = token;
    auto menu = script([&] { return gui.CreateDropDownMenu({"a"}, [token](const std::string&) {}); });
    token.reset();
    std::exchange(menu.frame, nullptr)->Parent = screen;
    menu.updateSelection("a");
    EXPECT_EQ(play.text("DropDownMenuButton"), "a");

    play.get("DropDownMenu")->Parent = nullptr;
    EXPECT_TRUE(watch.expired());
    EXPECT_NO_THROW(menu.updateSelection("unknown"));
}

TEST_F(LibraryTest, DestroyingAWidgetInMidDragLeavesNothingBehind)
{
    using Maker = std::function<Ref<GuiObject>(const Ref<Frame>&)>;
    const Maker slider = [&](auto&) { return gui.CreateSliderNew(5, 200, {}).sliderGui; };
    const Maker scroller = [&](auto&) { return gui.CreateTrueScrollingFrame().scrollingFrame; };
    const Maker window = [&](auto& holder) { return gui.CreatePluginFrame("", {}, {}, true, holder).dragBar; };
    const std::pair<Maker, const char*> cases[]{
        {slider, "Slider"}, {scroller, "ScrollBar"}, {scroller, "ScrollDownButton"}, {window, "VerticalDragger"}};
    for (const auto& [make, grip] : cases) {
        const auto holder = box(300, 300);
        play.run([&, make = make] { make(holder)->Parent = holder; });
        const std::weak_ptr gripped = play.get(grip);
        play.press(grip);
        ASSERT_TRUE(screen->children<GuiObject>().back()->isShown() && screen->childCount() == 2) << grip;

        holder->destroy();
        EXPECT_EQ(screen->childCount(), 0) << grip;
        play.move({500, 500});
        play.wait(0.3);
        play.release({500, 500});
        EXPECT_TRUE(gripped.expired()) << grip;
    }
}

TEST_F(DropDownTest, APickReportsAndClosesAndAClickElsewhereOnlyCloses)
{
    menuOf(6);
    play.click("DropDownMenuButton");
    EXPECT_FALSE(play.find("ScrollUpButton"));
    play.click({900, 600});
    EXPECT_EQ(shownRows(), "");

    play.click("DropDownMenuButton");
    play.click(play.get("List")->children<TextButton>()[2]);
    EXPECT_THAT(heard, ElementsAre("3"));
    EXPECT_EQ(play.text("DropDownMenuButton"), "3");
    EXPECT_FALSE(play.isOnScreen("AreaSoak"));
}

TEST_F(DropDownTest, OpensOnTheChosenItemAndScrollsWhileHeld)
{
    menuOf(20).updateSelection("19");
    play.click("DropDownMenuButton");
    EXPECT_EQ(shownRows(), "15 16 17 18 19 20 ");
    EXPECT_FALSE(play.get("ScrollDownButton")->Active);

    play.press("ScrollUpButton");
    play.wait(0.4);
    EXPECT_EQ(shownRows(), "14 15 16 17 18 19 ");
    play.wait(0.25);
    play.release("ScrollUpButton");
    play.wait(0.3);
    EXPECT_EQ(shownRows(), "12 13 14 15 16 17 ");
}

TEST_F(DropDownTest, FollowsItsPropertyOnlyWhileInTheGame)
{
    const auto label = Create<TextLabel>();
    const auto menu = script([&] {
        return gui.CreatePropertyDropDownMenu(label, "TextAlignX",
                                              {{"Left", AlignX::Left}, {"Center", AlignX::Center}});
    });
    const auto header = menu->findChild<TextButton>("DropDownMenuButton");
    EXPECT_EQ(header->Text, "Choose One");
    menu->Parent = screen;
    EXPECT_EQ(header->Text, "Center");
    play.click(header);
    play.click("ChoiceButton");
    EXPECT_EQ(label->TextAlignX, AlignX::Left);

    menu->Parent = nullptr;
    label->TextAlignX = AlignX::Center;
    EXPECT_EQ(header->Text, "Left");
    menu->Parent = screen;
    label->TextAlignX = AlignX::Left;
    EXPECT_EQ(header->Text, "Left");
}

TEST_F(DropDownTest, TheScrollingOneSlidesOpenOnceItHasAList)
{
    const auto menu = script([&] { return gui.CreateScrollingDropDownMenu(hear, {0, 200, 0, 32}, {}, 1); });
    menu.Frame->Parent = screen;
    menu.UpdateZIndex(5);
    play.click("CurrentSelectionName");
    EXPECT_FALSE(menu.IsOpen());

    play.run([&] { menu.CreateList(numbered(10)); });
    EXPECT_EQ(play.get("ListMenu/1")->ZIndex, 5);
    play.click("CurrentSelectionName");
    play.wait(0.2);
    EXPECT_EQ(play.get("ScrollingBackground")->AbsoluteSize->Y, 152);
    EXPECT_EQ(play.get<ScrollingFrame>("ListMenu")->BarThickness, 6);
    play.click("ListMenu/3");
    EXPECT_THAT(heard, ElementsAre("3"));
    EXPECT_FALSE(menu.IsOpen());
    play.wait(0.2);
    EXPECT_FALSE(play.isOnScreen("ListMenu"));
}

TEST_F(SliderTest, GoesToTheNearestStepAndStopsFollowingAtTheRelease)
{
    const auto slider = script([&] { return gui.CreateSlider(5, {}, {0, 100, 0, 100}); });
    slider.sliderGui->Parent = screen;
    play.click({175, 102});
    EXPECT_EQ(slider.SliderPosition->Value, 2);

    play.press("Slider");
    for (const auto& [x, step] : {std::pair{176, 3}, {20, 1}, {900, 5}}) {
        play.move(Vec2{x, 400});
        EXPECT_EQ(slider.SliderPosition->Value, step);
    }
    play.release({900, 400});
    play.move({20, 400});
    EXPECT_EQ(play.get("Slider")->bounds().center().X, 300);
}

TEST_F(SliderTest, ADragEndsWhenTheSliderLeavesItsScreen)
{
    const auto slider = script([&] { return gui.CreateSlider(5, {}, {0, 100, 0, 100}); });
    slider.sliderGui->Parent = screen;
    play.press("Slider");
    slider.sliderGui->Parent = nullptr;
    slider.sliderGui->Parent = screen;
    play.move({900, 400});
    EXPECT_EQ(slider.SliderPosition->Value, 0);
    EXPECT_FALSE(play.isOnScreen("AreaSoak"));
}

TEST_F(SliderTest, CorrectsAStepOutOfRange)
{
    for (const auto& [steps, written, kept, fill] :
         {std::tuple{5, 9, 5, 200}, {5, -2, 1, 0}, {5, 2, 2, 50}, {1, 3, 1, 0}, {0, 3, 1, 0}}) {
        const auto slider = script([&, steps = steps] { return gui.CreateSliderNew(steps, 208, {}); });
        slider.SliderPosition->Value = written;
        EXPECT_EQ(slider.SliderPosition->Value, kept);
        EXPECT_EQ(slider.sliderGui->findDescendant<GuiObject>("Fill")->AbsoluteSize->X, fill);
    }
}

TEST_F(TextTest, ALabelIsCutBetweenCharactersAndShownWholeUnderThePointer)
{
    const auto label = Create<TextLabel>({prop::Name = "Cut", prop::Text = "ééééééééé", prop::Font = Font::Arial,
                                          prop::FontSize = 10, prop::Size = {0, 21, 0, 20}});
    const auto cut = script([&] { return gui.AutoTruncateTextObject(label); });
    label->Parent = screen;
    EXPECT_EQ(label->Text, "éééé~");
    play.move(label);
    EXPECT_TRUE(play.isOnScreen("FullCut"));
    EXPECT_EQ(play.get("FullCut")->AbsoluteSize->X, 36 + 6);

    label->Size = {0, 1, 0, 20};
    EXPECT_EQ(label->Text, "~");
    label->Size = {0, 21, 0, 20};
    cut.changeText("short");
    EXPECT_EQ(label->Text, "short");
    EXPECT_FALSE(play.isOnScreen("FullCut"));
}

TEST_F(TextTest, TheLayoutHidesWhatDoesNotFitUntilTheFrameGrows)
{
    const auto frame = box(200, 50);
    const auto first = Create<TextButton>({prop::Font = Font::Arial, prop::FontSize = 18, prop::Size = {1, 0, 0, 0}});
    const auto second = clone(first);
    const auto last = Create<Frame>();
    const auto settings = std::make_shared<Record>(Record{{"TextLabelSizePadY", 4}});
    play.run([&] { gui.LayoutGuiObjects(frame, {first, second, last}, settings); });
    EXPECT_EQ(settings->size(), 4);
    EXPECT_EQ(first->Size->Y.Offset, 30);
    EXPECT_FALSE(second->Visible || last->Visible);

    frame->Size = {0, 200, 0, 100};
    play.step();
    EXPECT_TRUE(second->Visible && last->Visible);
    EXPECT_EQ(second->Position->Y.Offset, 36);
}

} // namespace
} // namespace quelmar::test
