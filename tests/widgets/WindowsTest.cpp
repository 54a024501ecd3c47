#include "games/widgets/Gallery.h"
#include "widgets/WidgetTest.h"

namespace quelmar::test {
namespace {

class TutorialTest : public WidgetTest {
protected:
    TutorialTest()
    {
        tutorial.frame->Parent = screen;
        play.run([&] {
            gui.AddTutorialPage(tutorial.frame, gui.CreateTextTutorialPage("One", std::string(700, 'x')));
            gui.AddTutorialPage(tutorial.frame,
                                gui.CreateImageTutorialPage("Two", "", 359, 296, tutorial.dismissTutorial, true));
            gui.AddTutorialPage(tutorial.frame, gui.CreateTextTutorialPage("Three", "Bye"));
        });
    }

    // Once the transition has ended.
    std::string onShow()
    {
        play.wait(0.35);
        std::string headers;
        for (const auto& page : play.get("Pages")->children<Frame>())
            headers += page->Visible ? page->findChild<TextLabel>("Header")->Text.get() : "";
        return headers;
    }

    const widgets::Tutorial tutorial = script([&] { return gui.CreateTutorial("Test", "Key", true); });
};

using WindowTest = WidgetTest;

TEST_F(TutorialTest, ShowsUntilDismissed)
{
    tutorial.showTutorial();
    EXPECT_EQ(onShow(), "One");
    EXPECT_FALSE(play.isOnScreen("PrevButton"));
    play.click("NextButton");
    EXPECT_EQ(onShow(), "Two");
    play.click("SkipButton");
    tutorial.showTutorial();
    EXPECT_EQ(onShow(), "");
    EXPECT_TRUE(play.client.settings->hasFinishedTutorial("Key"));
    tutorial.showTutorial(true);
    EXPECT_EQ(onShow(), "One");
}

TEST_F(TutorialTest, OnlyTheLatestTransitionEnds)
{
    tutorial.gotoPage(1);
    tutorial.gotoPage(3);
    EXPECT_EQ(onShow(), "Three");
    EXPECT_EQ(play.get<ObjectValue>("CurrentTutorialPage")->Value->Name, "TutorialPage3");
    tutorial.gotoPage(2);
    tutorial.dismissTutorial();
    EXPECT_EQ(onShow(), "");
}

TEST_F(TutorialTest, PagesSizeThemselvesToTheirContentAndTheirRoom)
{
    tutorial.gotoPage(1);
    onShow();
    EXPECT_GT(play.get("TutorialPage1")->AbsoluteSize->X, 200);
    EXPECT_TRUE(play.get<TextLabel>("TutorialPage1/TextLabel")->TextFits);

    tutorial.gotoPage(2);
    onShow();
    EXPECT_EQ(play.get("TutorialPage2")->AbsoluteSize, Vec2(409, 409));
    tutorial.frame->Size = {0, 300, 0, 450};
    play.step();
    EXPECT_EQ(play.get("TutorialPage2")->AbsoluteSize, Vec2(350, 350));
    EXPECT_EQ(play.get("ImageLabel")->Size, Dim2(1, 0, 296.0 / 359, 0));
}

TEST_F(TutorialTest, RefusesAPageThatIsAlreadyLinked)
{
    EXPECT_EQ(errorOf([&] { gui.AddTutorialPage(tutorial.frame, play.get<Frame>("TutorialPage2")); }),
              "PrevButton already Active on tutorialPage, please only add pages with QmrGui.AddTutorialPage function");
}

TEST_F(WindowTest, ProgressRoundsUpButKeepsExactPercentages)
{
    const auto dialog = script([&] { return gui.CreateLoadingFrame("Saving"); });
    dialog.loadingFrame->Parent = screen;
    for (const auto& [share, text] : {std::pair{0.07, "7%"}, {0.071, "8%"}, {-2, "0%"}, {1.7, "100%"}}) {
        dialog.updateLoadingGuiPercent(share);
        EXPECT_EQ(play.text("LoadingPercent"), text);
        EXPECT_EQ(play.get("LoadingGreenBar")->Visible, share > 0);
    }

    dialog.updateLoadingGuiPercent(0, true, 0.2);
    play.wait(0.1);
    EXPECT_TRUE(play.get("LoadingGreenBar")->Visible);
    play.wait(0.2);
    EXPECT_FALSE(play.get("LoadingGreenBar")->Visible);

    dialog.CancelButtonClicked->Fired.connect(listener());
    play.click("CancelButton");
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(WindowTest, APluginWindowMinimisesAndKeepsItsHelpOnScreen)
{
    const auto window = script([&] { return gui.CreatePluginFrame("Paint", {}, Dim2{1, -200, 0, 50}, false, screen); });
    window.CloseEvent->Fired.connect(listener());
    play.click("PaintDragBar/CloseButton");
    EXPECT_EQ(heard.size(), 1);
    play.click("HelpButton");
    EXPECT_EQ(window.HelpFrame->bounds().Max.X, window.dragBar->AbsolutePosition->X - 5);

    play.click("MinimizeButton");
    EXPECT_EQ(play.text("MinimizeButton"), "+");
    EXPECT_FALSE(window.content->isShown());
    play.click("MinimizeFrame/MinimizeButton");
    EXPECT_TRUE(window.content->isShown());
}

TEST_F(WindowTest, APluginWindowsHeightStaysBetweenItsLeastAndItsContent)
{
    const auto window = script([&] { return gui.CreatePluginFrame("Paint", {}, {}, true, screen); });
    Create<Frame>({prop::Size = {1, 0, 0, 300}, prop::Parent = window.content});
    play.press("VerticalDragger");
    for (const auto& [y, height] : {std::pair{500, 400}, {230, 200}, {10, 150}, {390, 310}, {500, 310}}) {
        play.move(Vec2{50, y});
        EXPECT_EQ(window.content->AbsoluteSize->Y, height);
    }
    play.release({50, 500});
    EXPECT_FALSE(play.isOnScreen("AreaSoak"));
}

TEST_F(WindowTest, TheMaterialSelectorReportsEachNewMaterialOnce)
{
    const auto selector = script([&] { return gui.CreateTerrainMaterialSelector(); });
    selector.TerrainMaterialSelectionChanged->Fired.connect(listener());
    selector.frame->Parent = screen;
    play.step();
    play.click("Water");
    play.click("Water");
    for (const int code : {17, 0, 18, 14})
        selector.forceTerrainMaterialSelection(code);
    selector.forceTerrainMaterialSelection();
    EXPECT_THAT(heard, ElementsAre("17", "14"));
    for (const auto& swatch : play.get("ScrollingFrame")->children<TextButton>())
        EXPECT_EQ(swatch->BackgroundTransparency == 0, swatch->Name == "Concrete");
}

// The highlight moves before the event fires, so a material forced from the event is the one that shows.
TEST_F(WindowTest, TheMaterialSelectorKeepsAMaterialForcedFromItsEvent)
{
    const auto selector = script([&] { return gui.CreateTerrainMaterialSelector(); });
    const Function redirect = [&](const List& arguments) {
        heard.push_back(joined(arguments));
        if (arguments.at(0).integer() == 17)
            selector.forceTerrainMaterialSelection(14);
        return Value();
    };
    selector.TerrainMaterialSelectionChanged->Fired.connect(redirect);
    selector.frame->Parent = screen;
    play.step();
    selector.forceTerrainMaterialSelection(17);
    for (const auto& swatch : play.get("ScrollingFrame")->children<TextButton>())
        EXPECT_EQ(swatch->BackgroundTransparency == 0, swatch->Name == "Concrete") << swatch->Name.get();
    play.click("Water");
    EXPECT_THAT(heard, ElementsAre("17", "14", "17", "14"));
}

TEST(WidgetsGame, EveryPageOpensAndClosesWithoutATrace)
{
    Play play(BARE);
    host::gallery::setUp(play.local);
    play.step();
    const auto objects = [&] { return play.client.screen.playerGui->descendants().size(); };
    const std::size_t atFirst = objects();
    for (const auto& tab : play.get("Chapters")->children<TextButton>()) {
        play.click(tab);
        play.step(3);
        EXPECT_EQ(play.text("PageTitle"), tab->Text.get());
    }
    play.click("Dialogs");
    EXPECT_EQ(objects(), atFirst);
}

} // namespace
} // namespace quelmar::test
