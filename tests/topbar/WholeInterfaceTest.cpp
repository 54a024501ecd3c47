// The top bar together with the menu, the chat, the player list and the backpack.
#include "Modules/BackpackScript/BackpackScript.h"
#include "Modules/Chat/Chat.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"
#include "Modules/Settings/SettingsHub/SettingsHub.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::EndsWith;

constexpr std::array DEVICES{DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Tv};

class Interface : public Play {
public:
    explicit Interface(DeviceKind device = DeviceKind::Desktop, const std::string& moreFlag = "")
        : Play({.device = device, .flags = {"UseInGameTopBar", "EnableSetCoreTopbarEnabled", moreFlag}})
    {
        Create<Tool>({prop::Name = "Sword", prop::Parent = player->tools()});
        Create<Folder>({prop::Name = "leaderstats", prop::Parent = player, coins});
        wait(0.2);
    }

    const Ref<IntValue> coins = Create<IntValue>({prop::Name = "Coins", prop::Value = 5});
    SettingsHub& menu = require<SettingsHub>();
    Chat& chat = require<Chat>();
    PlayerlistModule& list = require<PlayerlistModule>();
    BackpackScript& backpack = require<BackpackScript>();
};

TEST(WholeInterface, AnIdleFrameLaysOutAndRedrawsNothing)
{
    for (const auto device : DEVICES) {
        Interface play(device);
        for (int i = 0; i < 3; ++i) // until everything has faded
            play.game.step(std::chrono::seconds(40));
        Screen& screen = play.client.screen;
        const auto revision = screen.drawList().revision;
        const auto layouts = screen.layoutCount();
        play.step(30);
        EXPECT_EQ(screen.drawList().revision, revision);
        EXPECT_EQ(screen.layoutCount(), layouts);
    }
}

TEST(WholeInterface, TheHookAndTheSwitchesClearTheScreenAndRestoreIt)
{
    for (const auto device : DEVICES) {
        Interface play(device);
        const auto texts = play.drawnTexts();
        const std::function<void(bool)> ways[] = {
            [&](bool on) { play.client.hooks.set("TopbarEnabled", on); },
            [&](bool on) { play.client.switches.set(CoreGuiType::All, on); },
        };
        ASSERT_THAT(texts, testing::Contains("Sword"));
        for (const auto& set : ways) {
            play.run([&] { set(false); });
            play.wait(0.5);
            EXPECT_THAT(play.drawnTexts(), testing::IsEmpty());
            play.run([&] { set(true); });
            play.wait(0.5);
            EXPECT_THAT(play.drawnTexts(), testing::UnorderedElementsAreArray(texts));
        }
    }
}

TEST(WholeInterface, TheMenuAndTheInventoryCloseEachOther)
{
    Interface play;
    const auto state = [&] { return std::pair(play.menu.GetVisibility(), play.backpack.IsOpen); };
    play.click("BackpackIcon");
    EXPECT_THAT(play.image("BackpackIcon"), EndsWith("Backpack_Down.png"));
    play.key(Key::Escape);
    EXPECT_EQ(state(), std::pair(true, false));
    EXPECT_THAT(play.image("BackpackIcon"), EndsWith("Backpack.png"));
    play.wait(0.6);

    play.click("BackpackIcon");
    EXPECT_EQ(state(), std::pair(false, true));
    play.wait(0.6);
    play.click("SettingsIcon");
    EXPECT_EQ(state(), std::pair(true, false));
    play.wait(0.6);

    play.click("SettingsIcon");
    EXPECT_THAT(play.image("SettingsIcon"), EndsWith("Hamburger.png"));
    EXPECT_EQ(play.get("TopBarContainer")->BackgroundTransparency, 0);
    play.wait(0.6);
    EXPECT_EQ(play.get("TopBarContainer")->BackgroundTransparency, 0.5);
}

TEST(WholeInterface, AnInventoryOpenedOverTheMenuKeepsTheGamepad)
{
    Interface play(DeviceKind::Tv);
    play.run([&] { play.menu.SetVisibility(true); });
    play.wait(0.6);
    play.run([&] { play.backpack.OpenClose(); });
    play.wait(0.6);
    EXPECT_TRUE(play.client.selection.is(play.get("Hotbar/1")));
    play.key(Key::PadB);
    EXPECT_FALSE(play.backpack.IsOpen);
}

TEST(WholeInterface, TheRightItemsShowTheStatisticsAndToggleTheList)
{
    Interface play;
    play.coins->Value = 1234;
    play.step();
    EXPECT_EQ(play.text("LeaderstatsContainer/ColumnValue"), "1,234");
    play.click("LeaderstatsContainer");
    EXPECT_FALSE(play.list.IsOpen());
    play.click("NameHealthContainer");
    EXPECT_TRUE(play.list.IsOpen());

    Interface television(DeviceKind::Tv);
    television.click("TopRightContainer");
    EXPECT_TRUE(television.list.IsOpen());
}

TEST(WholeInterface, TheChatIconTogglesTheChatAndCountsWhatWasMissed)
{
    Interface play;
    const auto announce = [&] {
        play.run([&] { play.client.hooks.set("ChatMakeSystemMessage", Record{{"Text", "Hello"}}); });
    };
    EXPECT_THAT(play.image("ChatIcon"), EndsWith("ChatDown.png"));
    announce();
    play.click("ChatIcon");
    EXPECT_FALSE(play.chat.GetVisibility());
    announce();
    announce();
    EXPECT_EQ(play.text("ChatCounterText"), "2");

    play.key(Key::Slash);
    play.key(Key::One);
    EXPECT_FALSE(play.isOnScreen("ChatCounter"));
    EXPECT_FALSE(play.find("Hotbar/Equipped")) << "a digit typed into the chat is no hotkey";
}

TEST(WholeInterface, OnTouchTheChatIconStartsAndEndsTheTyping)
{
    Interface play(DeviceKind::Tablet, "MobileToggleChatVisibleIcon");
    EXPECT_FALSE(play.chat.GetVisibility());
    for (const bool types : {true, false, true}) {
        play.click("ChatIcon");
        play.wait(0.3);
        EXPECT_EQ(play.client.focusedTextBox() != nullptr, types);
        EXPECT_THAT(play.image("ChatIcon"), EndsWith(types ? "ChatDown.png" : "Chat.png"));
        EXPECT_THAT(play.image("ChatVisibleIcon"), EndsWith("ToggleChatDown.png"));
    }
    play.click("ChatVisibleIcon");
    EXPECT_FALSE(play.chat.GetVisibility());
}

TEST(TelevisionStack, TheHealthBarStandsAboveTheStatistic)
{
    Play play({.device = DeviceKind::Tv, .flags = {"UseInGameTopBar"}, .startsInterface = false});
    Create<Folder>({prop::Name = "leaderstats", prop::Parent = play.player, Create<IntValue>()});
    play.startInterface();
    EXPECT_EQ(play.get("OneStatFrame")->Position->Y.Offset, 54);
}

} // namespace
} // namespace quelmar::test
