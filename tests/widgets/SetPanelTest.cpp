#include "local/LocalBuildingSets.h"
#include "widgets/WidgetTest.h"

namespace quelmar::test {
namespace {

class SetPanelTest : public WidgetTest {
protected:
    // The items are named after the set. Their ids count from 1, and their versions from 101.
    void publish(int userId, const std::string& name, int count)
    {
        std::vector<SetItem> items;
        for (int number = 1; number <= count; ++number)
            items.push_back({name + std::to_string(number), number, 100 + number});
        catalogue.publish(userId, name, items);
    }

    // By default the grid has four columns and three rows.
    void open(const List& userIds, bool showAdminCategories = false, bool useAssetVersionId = false,
              const Dim2& size = {0, 560, 0, 250})
    {
        if (panel.setGui)
            panel.setGui->destroy();
        panel = script([&] {
            return gui.CreateSetPanel(userIds, listener(), listener(), size, {}, showAdminCategories,
                                      useAssetVersionId);
        });
        panel.setGui->Parent = play.client.screen.playerGui;
        play.step(3);
    }

    std::vector<Ref<TextButton>> setButtons() const { return play.get("SetsLists")->children<TextButton>(); }
    std::vector<Ref<Frame>> items() const { return play.get("ItemsFrame")->children<Frame>(); }

    // The selected set's name and its first item's.
    std::string current() const
    {
        std::string names;
        for (const auto& button : setButtons())
            names += button->BackgroundColor != WHITE ? button->Text.get() + ":" : "";
        return names + play.get<StringValue>("AssetName")->Value.get();
    }

    host::LocalBuildingSets& catalogue = play.game.backends.get<host::LocalBuildingSets>();
    widgets::SetPanel panel;
};

TEST_F(SetPanelTest, ListsTerrainFirstAndBetaOnlyForAdmins)
{
    publish(1, "X", 1);
    publish(2, "Beta", 1);
    publish(2, "High Scalability", 1);
    const auto listed = [&](const List& userIds, bool isAdmin) {
        open(userIds, isAdmin);
        Strings names;
        for (const auto& button : setButtons())
            names.push_back(button->Text);
        return names;
    };
    EXPECT_THAT(listed({1, 99, 2}, false), ElementsAre("High Scalability", "X"));
    EXPECT_THAT(listed({1, 2}, true), ElementsAre("High Scalability", "X", "Beta"));
    EXPECT_THAT(listed({}, false), IsEmpty());
    play.press(play.get("SetPanel")->findChild("ControlFrame")->findDescendant<GuiObject>("ScrollBar"));
    play.move({50, 700});
    EXPECT_THAT(items(), IsEmpty());
}

TEST_F(SetPanelTest, LoadsASectionAtEachBottomAndStaysWhereItWasScrolled)
{
    publish(1, "X", 30);
    open({1});
    EXPECT_EQ(items().size(), 13);
    for (const std::size_t count : {26, 30}) {
        play.press("ScrollBar");
        play.move({50, 700});
        play.release({50, 700});
        EXPECT_EQ(items().size(), count);
        EXPECT_LT(items().front()->Position->Y.Offset, 0);
        EXPECT_NEAR(items()[25]->Position->Y.Offset - items()[0]->Position->Y.Offset, 6 * 64, 1e-6);
        play.click("ScrollUpButton");
    }
    play.click("SetButton");
    EXPECT_EQ(items().size(), 13);
    EXPECT_EQ(play.calls("ListSetItems").size(), 1);
}

TEST_F(SetPanelTest, OnlyTheLastClickedSetBecomesCurrentAndAFailedOneDoesNot)
{
    for (const char* name : {"A", "Slow", "Quick"})
        publish(1, name, 1);
    open({1});
    catalogue.isReachable = false;
    play.expectError("cannot be reached");
    play.click(setButtons()[2]);
    play.step();
    EXPECT_EQ(current(), "A:A1");

    catalogue.isReachable = true;
    catalogue.latency = 0.5;
    play.click(setButtons()[1]);
    EXPECT_EQ(current(), "A:A1");
    catalogue.latency = 0;
    play.click(setButtons()[2]);
    play.wait(0.6);
    EXPECT_EQ(current(), "Quick:Quick1");
}

// A phone's panel is too short for the heading and too narrow for the names; a desktop's keeps its looks.
TEST_F(SetPanelTest, KeepsTheSetsBelowTheirHeadingAndTheirNamesWhole)
{
    publish(1, "Walls and Floors", 1);
    publish(1, "High Scalability", 1);
    for (const auto& [size, isSmall] : {std::pair{Dim2{0, 342, 0, 240}, true}, {Dim2{0, 710, 0, 461}, false}}) {
        open({1}, false, false, size);
        const auto heading = play.get<GuiObject>("SetsHeader");
        const auto list = play.get<GuiObject>("SetsLists");
        EXPECT_GE(list->AbsolutePosition->Y, heading->bounds().Max.Y);
        EXPECT_EQ(list->Position.get() == (Dim2{0, 0, 0.06, 0}), !isSmall);
        for (const auto& button : setButtons()) {
            EXPECT_LE(button->TextBounds->X, button->AbsoluteSize->X) << button->Text.get();
            EXPECT_EQ(button->FontSize < 18, isSmall) << button->Text.get();
        }
    }
}

TEST_F(SetPanelTest, PreviewsAndReportsItemsAndCloses)
{
    play.client.flags.set("UseNewSubdomainsInCoreScripts");
    publish(1, "X", 3);
    open({1}, false, true);
    const std::size_t preloads = play.calls("Preload").size();
    play.move(items()[0]);
    play.click(items()[1]);
    play.wait(0.15);
    EXPECT_EQ(play.text("RolloverText"), "X2");
    EXPECT_EQ(
        play.image("LargePreview"),
        "https://assetgame.quelmar.example/Game/Tools/ThumbnailAsset.ashx?fmt=png&wd=420&ht=420&assetversionid=102");
    EXPECT_EQ(play.calls("Preload").size(), preloads + 1);
    EXPECT_FALSE(play.find("DropDownButton"));

    play.click("CancelButton");
    EXPECT_THAT(heard, ElementsAre("X2 102", ""));
    EXPECT_FALSE(panel.getVisibilityFunction());
    panel.setVisibilityFunction(true);
    EXPECT_TRUE(panel.getVisibilityFunction());
}

TEST_F(SetPanelTest, TerrainItemsOfferShapesAndWaterItsFlow)
{
    catalogue.publish(1, "High Scalability", {{"Sand", 1, 0}, {"Water", 2, 0}});
    open({1});
    panel.WaterTypeChangedEvent->Fired.connect(listener());
    EXPECT_FALSE(items()[1]->findChild("DropDownButton"));
    play.click("DropDownButton");
    play.click("Auto-WedgeButton");
    play.click(items()[1]);
    for (const auto& [label, row] : {std::pair{"WaterForceLabel", 3}, {"WaterForceDirectionLabel", 3}}) {
        play.click(label + std::string("/DropDownMenuButton"));
        play.click(play.get(label + std::string("/List"))->children<TextButton>()[row]);
    }
    EXPECT_THAT(heard, ElementsAre("Sand 1 6", "Water 2", "[Strong NegX]", "[Strong Y]"));
    play.click(items()[0]);
    EXPECT_FALSE(play.isOnScreen("WaterFrame"));
}

} // namespace
} // namespace quelmar::test
