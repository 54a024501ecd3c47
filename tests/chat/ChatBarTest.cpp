/*
 * Drives the chat bar through keys, typed text and clicks as Ann, and reads the outcome from the
 * newest chat line, the text box and the mode label. The TEST_P cases run in both layouts through
 * flags(), whereas the TEST cases fix one layout because they check sizes, the caret, layout cost
 * or touch. Every case builds its own ChatPlay, so modes and blocked players do not carry over.
 */
#include "ChatPlay.h"

namespace quelmar::test {
namespace {

// Runs in both layouts.
class ChatBarTest : public testing::TestWithParam<bool> {
protected:
    std::vector<std::string> flags(std::vector<std::string> others = {}) const
    {
        if (GetParam())
            others.emplace_back(TOP_BAR);
        return others;
    }
};

// Bool() yields false and true, so each TEST_P runs once without the top bar flag and once with
// it.
INSTANTIATE_TEST_SUITE_P(WithTopBar, ChatBarTest, testing::Bool());

TEST_P(ChatBarTest, SendsInTheModeThatLastsUntilBackspaceTwice)
{
    ChatPlay play(flags());
    play.joinTeam();
    play.enter("  hello ");
    // line() strips leading blanks itself, so this comparison only shows that the trailing one is
    // kept.
    EXPECT_EQ(play.line(), "[Ann]:|hello ");
    play.enter("/team go");
    // Carries no command, and so goes out in the team mode that the send before it left behind.
    play.enter("now");
    EXPECT_EQ(play.line(), "[Team]|[Ann]:|now");
    play.enter("/w bOB psst");
    EXPECT_EQ(play.line(), "To |[Bob]:|psst");

    play.key(Key::Slash);
    play.type("x");
    play.key(Key::Backspace);
    // The first Backspace took the "x". This one meets an empty bar and leaves the mode alone;
    // only the next one ends it.
    play.key(Key::Backspace);
    EXPECT_EQ(play.text("ChatModeText"), "[Bob]");
    EXPECT_GT(play.box->bounds().Min.X, play.get("ChatModeText")->bounds().Max.X);
    play.key(Key::Backspace);
    play.type("all");
    play.key(Key::Return);
    EXPECT_EQ(play.line(), "[Ann]:|all");
}

TEST_P(ChatBarTest, LimitsAndCommandsStillWorkAfterTheFirstMessage)
{
    ChatPlay play(flags());
    play.enter("first");
    play.key(Key::Slash);
    // The blank after the command is enough to switch the mode, before Return, and the command
    // leaves the box.
    play.type("/t ");
    EXPECT_EQ(play.box->Text, "");
    EXPECT_EQ(play.text("ChatModeText"), "[Team]");
    std::string typed(141, 'a'); // ending in a letter of two bytes
    typed[139] = '\xC3';
    typed[140] = '\xA9';
    // The limit of 140 bytes falls inside the last letter, so the whole letter is dropped and 139
    // bytes remain, rather than half a character.
    play.type(typed);
    EXPECT_EQ(play.box->Text, std::string(139, 'a'));
    play.key(Key::Escape);
    EXPECT_EQ(play.box->Text, "");
    EXPECT_FALSE(play.box->hasFocus());
}

// A letter typed into a full bar is refused wherever the caret stands, whatever its length in bytes.
TEST_P(ChatBarTest, ALetterTypedIntoAFullBarIsRefusedAndTheTextKept)
{
    ChatPlay play(flags());
    play.key(Key::Slash);
    const std::string full(140, 'a');
    play.type(full);
    // Puts the caret after the first letter, so that a bar which made room by cutting its end
    // would show a changed text.
    play.key(Key::Home);
    play.key(Key::Right);
    for (const std::string letter : {"\u00E9", "\u0645", "\U0001F600", "b"}) {
        play.type(letter);
        EXPECT_EQ(play.box->Text, full) << letter;
        EXPECT_EQ(play.box->caret(), 1U) << letter;
    }
}

TEST_P(ChatBarTest, AnswersCommandsAndRefusedSends)
{
    ChatPlay play(flags());
    play.game.join("Guest1", -1);
    // The order matters, since rows build on the ones before: Bob has to be blocked by one row for
    // the next to answer "already", and unblocked again after it.
    const std::pair<const char*, const char*> cases[]{
        {"/?", "/unmute [PlayerName] - Restore in-game communications with Target Player"},
        {"/block ann", "You cannot block yourself."},
        {"/block Guest1", "You cannot block guests."},
        {"/block Zed", "Cannot block Zed because they are not in the game."},
        {"/unblock Bob", "Bob is not blocked."},
        {"/block bob", "Bob is now blocked."},
        {"/block bob", "Bob is already blocked."},
        {"/unblock bob", "Bob is no longer blocked."},
        {"/mute Ann", "You cannot mute yourself."},
        {"/mute bob", "Bob is now muted."},
        {"/mute bob", "Bob is already muted."},
        {"/unmute bob", "Bob is no longer muted."},
        {"/unmute bob", "Bob is not muted."},
        {"/w Zed hi", "Unable to Send a Whisper to Player: Zed"},
        {"/w Ann hi", "You cannot send a whisper to yourself."},
        {"/t hi", "You're not on a team."},
    };
    for (const auto& [typed, answer] : cases) {
        play.enter(typed);
        play.wait(0.1);
        EXPECT_EQ(play.line(), answer);
        EXPECT_EQ(play.box->Text, "") << typed;
    }

    // Chooses the whisper mode without sending, so the next plain text is aimed at a player who
    // has left.
    play.enter("/w Bob");
    play.game.leave(play.bob);
    play.enter("still there?");
    EXPECT_EQ(play.line(), "Invalid whisper target.");
}

TEST_P(ChatBarTest, RefusesTheNinthSendInFifteenSeconds)
{
    ChatPlay play(flags({"ChatInputFiltering"}));
    for (int send = 1; send <= 9; ++send)
        play.enter(std::to_string(send));
    EXPECT_EQ(play.line(1), "[Ann]:|8");
    EXPECT_EQ(play.line(), "Wait before sending another message.");

    play.game.step(std::chrono::seconds(15));
    // The refused "9" is still in the bar, so pressing Return on it with nothing more typed sends
    // it once the fifteen seconds are over.
    play.enter("");
    EXPECT_EQ(play.line(), "[Ann]:|9");
}

TEST_P(ChatBarTest, ClicksOnANameAndATeamMarkChooseTheMode)
{
    ChatPlay play(flags());
    play.joinTeam();
    play.hear("hi", ChatType::Team);
    play.click(play.newest("PlayerName"));
    EXPECT_EQ(play.text("ChatModeText"), "[Bob]");
    play.click(play.newest("ChatMode"));
    EXPECT_EQ(play.text("ChatModeText"), "[Team]");
    EXPECT_TRUE(play.box->hasFocus());
}

TEST(ChatBar, GrowsWithItsTextUnderTheTopBar)
{
    ChatPlay play;
    const auto height = [&] { return play.bar->AbsoluteSize->Y; };
    EXPECT_EQ(height(), 32);
    play.click("ClickToChat");
    EXPECT_EQ(height(), 40);
    // Each round adds 45 letters, so the checks see 35, 80, 125 and then the limit of 140: one,
    // two, three and again three rows, at 18 a row.
    for (const double expected : {40, 58, 76, 76}) {
        play.type(std::string(35, 'a'));
        EXPECT_EQ(height(), expected);
        play.type(std::string(10, 'b'));
    }
    play.key(Key::Return);
    EXPECT_EQ(height(), 32);
}

// The caret moves on screen, as typed text does: inside Arabic, Left goes left, to the letter after in the text.
TEST(ChatBar, TheArrowsMoveTheCaretOnScreenInsideArabic)
{
    ChatPlay play;
    play.click("ClickToChat");
    const std::string word = "\u0645\u0631\u062D\u0628\u0627"; // drawn from the right
    play.type(word);
    play.key(Key::Home);
    std::vector<std::size_t> visited;
    // caret() counts bytes and these letters have two each, so from 0 three presses reach 2, 4 and
    // 6, and Right goes back to 4.
    for (int press = 0; press < 3; ++press) {
        play.key(Key::Left);
        visited.push_back(play.box->caret());
    }
    play.key(Key::Right);
    visited.push_back(play.box->caret());
    EXPECT_EQ(visited, (std::vector<std::size_t>{2, 4, 6, 4}));
    // Removes the letter before byte 4, the second one, and leaves the caret at 2, where the "x"
    // goes in.
    play.key(Key::Backspace);
    EXPECT_EQ(play.box->Text, "\u0645\u062D\u0628\u0627");
    play.type("x");
    play.key(Key::Return);
    EXPECT_EQ(play.line(), "[Ann]:|\u2068\u0645x\u062D\u0628\u0627\u2069"); // isolated from the name
}

// A chat line of any length is laid out in time that grows with it, in the narrowest window too.
TEST(ChatBar, ALongLineCostsInProportionToItsLength)
{
    for (const Vec2 window : {Vec2{1, 1}, Vec2{160, 300}, Vec2{800, 600}}) {
        ChatPlay play;
        play.client.screen.resize(window);
        play.step();
        std::vector<std::size_t> costs;
        for (const int letters : {2000, 8000}) {
            // Counts the work of shaping text instead of measuring time, so the result does not
            // depend on the machine.
            const std::size_t before = play.fonts.shapedBytes + play.fonts.shapings;
            play.hear(std::string(static_cast<std::size_t>(letters), 'x'));
            costs.push_back(play.fonts.shapedBytes + play.fonts.shapings - before);
        }
        EXPECT_GT(costs[0], 0U);
        // Four times the letters may cost up to six times as much; quadratic work would cost about
        // sixteen times. The check above rules out a pass in which nothing was shaped.
        EXPECT_LE(costs[1], 6 * costs[0]) << window.X << ": " << costs[0] << " then " << costs[1];
    }
}

TEST(ChatBar, TheTouchButtonShowsAHiddenChatAndComesBack)
{
    ChatPlay play(CLASSIC, DeviceKind::Phone);
    // The constructor has shown the chat, so this hides it.
    play.chat.ToggleVisibility();
    play.joinTeam();
    play.click("TouchDeviceChatButton");
    EXPECT_FALSE(play.isOnScreen("TouchDeviceChatButton"));
    play.type("/t hi");
    play.key(Key::Return);
    EXPECT_EQ(play.line(), "[Team]|[Ann]:|hi");
    EXPECT_TRUE(play.window->Visible);
    EXPECT_FALSE(as<TextButton>(play.newest("PlayerName")));

    // Works only if the button has come back after the send. The team mode has not lasted, and the
    // text goes to all.
    play.click("TouchDeviceChatButton");
    play.type("again");
    play.key(Key::Return);
    EXPECT_EQ(play.line(), "[Ann]:|again");
    EXPECT_FALSE(play.isOnScreen("ChatBarContainer"));
}

} // namespace
} // namespace quelmar::test
