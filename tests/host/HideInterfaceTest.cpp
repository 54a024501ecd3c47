#include "support/Play.h"

namespace quelmar::test {
namespace {

// A core button and text box, and a game's own label.
class HideInterface : public testing::Test {
protected:
    void setUp(bool allowed)
    {
        play.emplace(Scenario{.flags = allowed ? std::vector<std::string>{"AllowHideHudShortcut"}
                                               : std::vector<std::string>{},
                              .startsInterface = false});
        button = Create<TextButton>({prop::Name = "CoreButton", prop::Size = {0, 100, 0, 30}, prop::Text = "Core"});
        button->Clicked.connect([this] { ++clicks; });
        box = Create<TextBox>({prop::Name = "CoreBox", prop::Position = {0, 0, 0, 50}, prop::Size = {0, 100, 0, 20}});
        Create<ScreenGui>({button, box, prop::Parent = play->client.screen.coreGui});
        Create<ScreenGui>({Create<TextLabel>({prop::Name = "Own", prop::Text = "Own"}),
                           prop::Parent = play->client.screen.playerGui});
        play->step();
    }

    bool showsCore() const { return play->isOnScreen("CoreButton"); }

    std::optional<Play> play;
    Ref<TextButton> button;
    Ref<TextBox> box;
    int clicks = 0;
};

TEST_F(HideInterface, F7HidesAndShowsTheCoreInterfaceWhileTheGameAllowsIt)
{
    setUp(true);
    play->click(box);
    play->key(Key::F7);
    EXPECT_FALSE(showsCore());
    EXPECT_EQ(play->client.focusedTextBox(), nullptr);
    EXPECT_THAT(play->drawnTexts(), testing::ElementsAre("Own"));
    play->click(Vec2{50, 15});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->Visible); // the tree stays as it was
    EXPECT_TRUE(play->isOnScreen("Own"));

    play->key(Key::F7);
    EXPECT_TRUE(showsCore());
    play->click(button);
    EXPECT_EQ(clicks, 1);
}

// A key that a script binds to the focus, as the chat's "/" is, must not open a text box that cannot be seen: what is
// typed would go into it unseen, and keep its keys from the game.
TEST_F(HideInterface, AHiddenTextBoxCannotTakeTheFocus)
{
    setUp(true);
    play->client.actions.bindPress("Focus", {Key::Slash}, [this] { box->captureFocus(); });
    play->key(Key::F7);
    play->key(Key::Slash);
    play->type("1");
    EXPECT_EQ(play->client.focusedTextBox(), nullptr);
    EXPECT_EQ(box->Text, "TextBox");

    play->key(Key::F7);
    play->key(Key::Slash);
    EXPECT_EQ(play->client.focusedTextBox(), box);
}

TEST_F(HideInterface, F7DoesNothingUnlessTheGameAllowsIt)
{
    setUp(false);
    play->key(Key::F7);
    EXPECT_TRUE(showsCore());
}

} // namespace
} // namespace quelmar::test
