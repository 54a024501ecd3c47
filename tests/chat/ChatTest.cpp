/*
 * Checks the chat module as a whole: which messages it keeps, when it is visible, where it lies on
 * the screen and how it answers the hooks a game may set. Most tests start from ChatPlay, which
 * has already shown the chat once, so their first ToggleVisibility() hides it. The hook tests
 * switch hooks on through flags and read back both the stored value and its effect on the window
 * or bar.
 */
#include "ChatPlay.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;

TEST(Chat, DropsCommandsStatisticsAndSilencedPlayers)
{
    ChatPlay play;
    EXPECT_EQ(play.chat.GetMessageCount(), 0);
    play.hear("/e wave");
    play.enter(host::LocalChat::STATISTICS_COMMAND);
    EXPECT_EQ(play.chat.GetMessageCount(), 0);

    play.enter("/mute Bob");
    play.hear("muted");
    // The newest line is still the answer to the command, which shows that Bob's message was
    // dropped.
    EXPECT_EQ(play.line(), "Bob is now muted.");
    play.enter("/unmute Bob");
    // The same text that was swallowed when Ann typed it is an ordinary message when it comes from
    // Bob.
    play.hear(std::string(host::LocalChat::STATISTICS_COMMAND));
    EXPECT_EQ(play.line(), "[Bob]:|!stats");
}

// Another player of the user's own account is the user.
TEST(Chat, NoCommandSilencesTheUsersOwnAccount)
{
    ChatPlay play;
    play.game.join("Twin", 10);
    for (const std::string verb : {"block", "mute"}) {
        play.enter("/" + verb + " Twin");
        EXPECT_EQ(play.line(), "You cannot " + verb + " yourself.");
    }
    // Gives a block request time to go out, so that the empty list below means none was made.
    play.wait(0.2);
    EXPECT_TRUE(play.calls("BlockUser").empty());
    play.enter("still heard");
    play.wait(0.2);
    EXPECT_EQ(play.line(), "[Ann]:|still heard");
}

TEST(Chat, TheKeyShowsAHiddenChatUnlessTheGameSwitchedItOff)
{
    ChatPlay play;
    std::vector<bool> focus;
    play.chat.ChatBarFocusChanged.connect([&](bool focused) { focus.push_back(focused); });
    play.chat.ToggleVisibility();
    play.key(Key::Slash);
    EXPECT_TRUE(play.chat.GetVisibility());

    play.client.switches.set(CoreGuiType::All, false);
    play.key(Key::Slash);
    // Switching everything off took the focus away, and the key pressed after it added no third
    // entry.
    EXPECT_THAT(focus, ElementsAre(true, false));
    // The chat switch is on again, but the top bar is now off, and either of them is enough to
    // keep the chat hidden.
    play.chat.TopbarEnabledChanged(false);
    play.client.switches.set(CoreGuiType::Chat, true);
    EXPECT_FALSE(play.window->Visible || play.bar->Visible);

    play.chat.TopbarEnabledChanged(true);
    play.key(Key::Slash);
    EXPECT_TRUE(play.window->Visible && play.box->hasFocus());
}

TEST(Chat, TheClassicBarHasItsOwnStripOfTheScreen)
{
    ChatPlay play(CLASSIC);
    EXPECT_EQ(play.bar->bounds(), (Rect{{0, 700}, {1280, 720}}));
    // Without the chat the strip of 20 at the bottom is given back, and the root has the full 720.
    play.client.switches.set(CoreGuiType::Chat, false);
    EXPECT_EQ(play.client.root->AbsoluteSize->Y, 720);

    const ChatPlay phone(CLASSIC, DeviceKind::Phone); // which types through its own keyboard
    EXPECT_EQ(phone.client.root->AbsoluteSize->Y, 375);
}

TEST(Chat, WithoutTypedChatThereIsNoGuiButTheModuleAnswers)
{
    // Uses Play itself, because ChatPlay looks up the chat's window and bar while it is built, and
    // here they do not exist. MayTypeChat must be cleared before the module is loaded.
    Play play({.flags = {TOP_BAR, "SetCoreMoveChat", "SetCoreDisableChatBar"}, .startsInterface = false});
    play.player->MayTypeChat = false;
    Chat& chat = play.require<Chat>();
    play.key(Key::Slash);
    play.client.hooks.set("ChatMakeSystemMessage", Record{{"Text", "hi"}});
    play.client.hooks.set("ChatWindowSize", FULL_SIZE);
    play.client.hooks.set("ChatBarDisabled", true);

    EXPECT_TRUE(chat.GetVisibility());
    EXPECT_EQ(chat.GetMessageCount(), 0);
    EXPECT_FALSE(play.find("ChatWindowContainer"));
    // The hooks still answer: the size is an empty value, and the bar counts as not disabled
    // although true was set.
    EXPECT_EQ(play.client.hooks.get("ChatWindowSize"), Value());
    EXPECT_EQ(play.client.hooks.get("ChatBarDisabled"), Value(false));
}

TEST(ChatHooks, ASystemMessageTakesTheUsableOfItsFields)
{
    ChatPlay play;
    // Sends one description through the hook and returns the look of the newest system message, so
    // each call needs a description that yields one.
    const auto look = [&](const Value& description) {
        play.client.hooks.set("ChatMakeSystemMessage", description);
        const auto label = play.newest("SystemChatMessage");
        return std::tuple(label->TextColor.get(), label->Font.get(), label->FontSize.get());
    };
    EXPECT_EQ(look(Record{{"Text", "a"}, {"Color", BLACK}, {"Font", Font::Arial}, {"FontSize", 24}}),
              std::tuple(BLACK, Font::Arial, 24));
    // Color, Font and FontSize are all unusable here, and each falls back to its default without
    // losing the message.
    EXPECT_EQ(look(Record{{"Text", "b"}, {"Color", "red"}, {"Font", static_cast<Font>(99)}, {"FontSize", 25}}),
              std::tuple(Color::rgb(255, 255, 243), Font::SansBold, 18));
    // A Text that is no string, or a value that is no record, makes no message, so the count stays
    // at two.
    look(Record{{"Text", 3}});
    look("text");
    EXPECT_EQ(play.chat.GetMessageCount(), 2);
}

TEST(ChatHooks, AGameMayPlaceTheWindowForGood)
{
    ChatPlay play({TOP_BAR, "SetCoreMoveChat"});
    CoreHooks& hooks = play.client.hooks;
    hooks.set("ChatWindowPosition", Dim2{0, 50, 0, 60});
    hooks.set("ChatWindowSize", Dim2{0, 200, 0, 100});
    // A size with NAN and a position that is a bare number are refused, and the values set before
    // them stay.
    hooks.set("ChatWindowSize", Dim2{NAN, 0, 0, 0});
    hooks.set("ChatWindowPosition", 7);
    play.client.screen.resize({600, 400});
    play.world->players->ClassicChat = false;
    hooks.set("ChatWindowPosition", Dim2());

    EXPECT_EQ(hooks.get("ChatWindowPosition"), Value(Dim2{0, 50, 0, 60}));
    EXPECT_EQ(hooks.get("ChatWindowSize"), Value(Dim2{0, 200, 0, 100}));
    // The window ends at 60 + 100 = 160. The bar follows 2 below it, is 32 high and takes the
    // window's width of 200.
    EXPECT_EQ(play.bar->bounds(), (Rect{{50, 162}, {250, 194}}));
}

TEST(ChatHooks, ADisabledBarComesBackWithTheNextShowing)
{
    ChatPlay play({TOP_BAR, "SetCoreDisableChatBar"});
    play.key(Key::Slash);
    // The bar has the focus at this point, so disabling must take that away as well as hide the
    // bar.
    play.client.hooks.set("ChatBarDisabled", true);
    play.key(Key::Slash);
    EXPECT_FALSE(play.bar->Visible || play.box->hasFocus());
    EXPECT_EQ(play.client.hooks.get("ChatBarDisabled"), Value(true));

    play.chat.ToggleVisibility(); // a showing while it is disabled does not count
    play.chat.ToggleVisibility();
    play.client.hooks.set("ChatBarDisabled", false);
    // Lifting the ban does not show the bar by itself; the chat has to be hidden and shown once
    // more.
    EXPECT_FALSE(play.bar->Visible);
    play.chat.ToggleVisibility();
    play.chat.ToggleVisibility();
    EXPECT_TRUE(play.bar->Visible);
}

TEST(ChatHooks, DoNothingWithoutTheirFlags)
{
    ChatPlay play;
    play.client.hooks.set("ChatWindowPosition", Dim2{0, 50, 0, 60});
    play.client.hooks.set("ChatBarDisabled", true);
    // Neither hook has its flag, so the window keeps its usual place and the bar stays.
    EXPECT_EQ(play.window->AbsolutePosition, Vec2(0, 2));
    EXPECT_TRUE(play.bar->Visible);
}

} // namespace
} // namespace quelmar::test
