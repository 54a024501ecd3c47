/*
 * Drives a whole chat window through ChatPlay and checks what its player would see: texts, colors,
 * places, sizes and fades. Each test builds its own ChatPlay, brings messages in through hear,
 * enter or the PlayerChatted event, and reads them back from the newest line, the drawn texts or
 * the bounds of the objects. The text that line returns joins the parts of a chat line with bars,
 * and its argument counts back from the newest line. Waits are part of the checks, because fades
 * and look-ups show their result only after enough time has run.
 */
#include "ChatPlay.h"
#include "Modules/Chat/TextRules.h"
#include "local/LocalCommunity.h"
#include "support/Messages.h"

namespace quelmar::test {
namespace {

using namespace std::chrono_literals;

// Counts code points by skipping continuation bytes, which have the form 10xxxxxx. The three bytes
// E4 BD A0 of one ideograph therefore count as 1.
std::size_t utf8Length(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

TEST(ChatLines, ShowWhoSpeaksToWhomInTheirColor)
{
    ChatPlay play(CLASSIC);
    play.hear("hi");
    EXPECT_EQ(play.newest("PlayerName")->TextColor, chat::ComputeChatColor("Bob"));
    EXPECT_EQ(play.newest("ChatMessage")->Position->X.Offset, 17);
    // The name is a label of its own, so the message begins with eight blanks to start to the
    // right of it.
    EXPECT_EQ(play.newest("ChatMessage")->Text, std::string(8, ' ') + "hi");

    play.joinTeam();
    play.hear("go", ChatType::Team);
    EXPECT_EQ(play.newest("ChatMode")->TextColor, play.bob->TeamColor->color);
    play.hear("psst", ChatType::Whisper);
    EXPECT_EQ(play.line(), "From |[Bob]:|psst");
    EXPECT_EQ(play.newest("PlayerName")->TextColor, chat::ComputeChatColor("Bob"));
    EXPECT_FALSE(play.lines().back()->findChild("UserNameDot"));
}

// The name stays first, and the message reads as its writer wrote it, with its punctuation at its reader's end.
TEST(ChatLines, AMessageInARightToLeftScriptIsAParagraphOfItsOwnAfterTheName)
{
    for (const WrittenMessage& message : RIGHT_TO_LEFT_MESSAGES) {
        ChatPlay play(CLASSIC);
        play.hear(message.text);
        const double name = play.drawnPlace("[Bob]:").right;

        // The helper checks the order and also returns a place, which has to lie at or beyond the
        // right edge of the name.
        EXPECT_LE(name, expectReadInOrder(play, message)) << message.text;
    }
}

TEST(ChatLines, AStaffLineKeepsItsPlaceWhileTheLookUpRuns)
{
    ChatPlay play;
    play.game.backends.get<host::LocalCommunity>().groupRanks[{12, 13}] = 1;
    auto& chatted = play.client.services.get<ChatService>().PlayerChatted;
    // Both chats are fired with no step between them, so the second line arrives before the
    // look-up for Cleo has had time to run. Her line must still end up above it.
    chatted.fire({ChatType::All, play.game.join("Cleo", 12), "first"});
    chatted.fire({ChatType::All, play.bob, "second"});
    play.wait(0.5);
    EXPECT_EQ(play.line(1), "[Cleo]:|first");
    EXPECT_TRUE(play.find<Gradient>("ChatMessage/AdminGradient"));
    EXPECT_EQ(play.newest("ChatMessage")->childCount(), 0);
}

TEST(ChatLines, AnyBytesAreOnlyText)
{
    ChatPlay play;
    // One refused word replaces the whole message, not just the word.
    play.fonts.refused = "rude";
    play.hear("so rude");
    EXPECT_EQ(play.line(), "[Bob]:|[Content Deleted]");

    // The length is passed because the text holds a zero byte, at which a C string would end: 4
    // plain bytes, FF, 3 bytes of a right-to-left override, the zero and 1B make 10.
    const std::string odd("%s{}\xFF\xE2\x80\xAE\0\x1B", 10);
    play.hear(odd);
    EXPECT_EQ(play.line(), "[Bob]:|" + std::string(ISOLATE_BEGIN) + odd + std::string(ISOLATE_END));
    // The height stays bounded: a million letters would need far more than 1001 pixels if they
    // were all laid out.
    play.hear(std::string(1'000'000, 'w'));
    EXPECT_EQ(play.lines().back()->AbsoluteSize->Y, 1001);
    // A message without a speaker still gives a line, with nothing between the brackets.
    play.client.services.get<ChatService>().PlayerChatted.fire({ChatType::Whisper, nullptr, "who?"});
    EXPECT_EQ(play.line(), "From |[]:|who?");
}

// Ideographs break between any two of them, so a message starts beside the name and fills each line.
TEST(ChatLines, AnIdeographicMessageStartsBesideTheNameAndFillsItsLines)
{
    ChatPlay play;
    std::string message;
    for (int count = 0; count < 200; ++count)
        message += "\u4F60";
    play.hear(message);
    const auto label = play.newest("ChatMessage");
    // The test font draws a character 0.4 of the font size wide, and the cast rounds down to whole
    // characters.
    const auto perLine = static_cast<std::size_t>(label->AbsoluteSize->X / (0.4 * label->FontSize));
    std::vector<std::string> lines;
    for (const std::string& drawn : play.drawnTexts())
        if (drawn.find("\u4F60") != drawn.npos)
            lines.push_back(drawn);
    ASSERT_GE(lines.size(), 3U);
    // The first line holds the blanks, the opening mark and then at once an ideograph. Had the
    // message wrapped below the name, this byte offset would differ.
    EXPECT_EQ(lines[0].find("\u4F60"), label->Text->find_first_not_of(' ') + ISOLATE_BEGIN.size());
    for (const std::string& line : lines) {
        // The marks that isolate the message, at the ends of its first and last lines, take no room.
        const std::size_t characters = utf8Length(line) - (&line == &lines[0]) - (&line == &lines.back());
        EXPECT_LE(characters, perLine) << line;
        if (&line != &lines.back()) {
            EXPECT_EQ(characters, perLine) << line;
        }
    }
}

TEST(ChatLines, ARightClickOnANameTogglesThePopup)
{
    ChatPlay play({TOP_BAR, "PlayerDropDownEnabled"});
    play.enter("me");
    play.rightClick(play.newest("PlayerName"));
    // The player's own name is not highlighted by a right click.
    EXPECT_EQ(play.newest("PlayerName")->BackgroundTransparency, 1);

    play.hear("hi");
    const auto name = play.newest("PlayerName");
    play.rightClick(name);
    EXPECT_EQ(name->BackgroundTransparency, 0.5);
    // The popup opens 2 pixels to the right of the name, with their tops level.
    EXPECT_EQ(play.get("PopupFrame")->bounds().Min, Vec2(name->bounds().Max.X + 2, name->bounds().Min.Y));
    play.rightClick(name);
    EXPECT_FALSE(play.find("PopupFrame"));

    play.rightClick(name);
    play.click({900, 500});
    EXPECT_FALSE(play.find("PopupFrame"));
    EXPECT_EQ(name->BackgroundTransparency, 1);
}

TEST(ChatWindow, KeepsFiftyLinesInFlatMemoryAndRestsForFree)
{
    ChatPlay play;
    int count = 0;
    play.chat.MessagesChanged.connect([&](int told) { count = told; });
    for (int line = 1; line <= 300; ++line)
        play.hear(std::string(150, '.') + std::to_string(line));
    // This carries the window past its background fade, which would otherwise still change the
    // draw list during the rest checked below.
    play.game.step(6s);
    play.wait(0.5);

    EXPECT_EQ(count, 300);
    EXPECT_EQ(play.lines().size(), 50);
    EXPECT_THAT(play.line(49), testing::EndsWith(".251"));
    EXPECT_LT(play.get("ChatWindow/MessageContainer")->AbsoluteSize->Y, 16384);
    EXPECT_EQ(play.lines().back()->bounds().Max.Y, play.get("ChatWindow")->bounds().Max.Y);

    Screen& screen = play.client.screen;
    const auto revision = screen.drawList().revision;
    const auto layouts = screen.layoutCount();
    play.step(30);
    EXPECT_EQ(screen.drawList().revision, revision);
    EXPECT_EQ(screen.layoutCount(), layouts);
}

// The history grows taller with each line, but no older line changes its size for it, so none is measured again.
TEST(ChatWindow, ANewLineMeasuresItselfAloneWhateverTheHistoryHolds)
{
    ChatPlay play;
    Screen& screen = play.client.screen;
    const auto layoutsFor = [&](const std::string& text) {
        // Drawing before the count is read keeps layouts left over from earlier lines out of the
        // difference.
        screen.drawList();
        const auto before = screen.layoutCount();
        play.hear(text);
        screen.drawList();
        return screen.layoutCount() - before;
    };
    const auto alone = layoutsFor("first");
    // Sixty lines exceed the fifty that are kept, so the next measurement also covers a line being
    // dropped.
    for (int line = 0; line < 60; ++line)
        play.hear("line " + std::to_string(line));
    EXPECT_EQ(layoutsFor("another"), alone);
    EXPECT_EQ(play.line(), "[Bob]:|another");
}

TEST(ChatWindow, FollowsNewLinesOnlyFromTheBottomAndPagesOnlyWhileFadedIn)
{
    ChatPlay play;
    const auto scroller = play.get<ScrollingFrame>("ChatWindow");
    for (int line = 0; line < 30; ++line)
        play.hear("line");
    // Home and one PageDown leave the view exactly one window height from the top. The new line
    // must not pull it down from there.
    play.key(Key::Home);
    play.key(Key::PageDown);
    play.hear("more");
    EXPECT_EQ(scroller->CanvasPosition->Y, scroller->AbsoluteSize->Y);

    play.key(Key::End);
    play.hear("more");
    play.game.step(6s);
    // After six seconds the window has faded out, so PageUp leaves the view at its lower end.
    play.key(Key::PageUp);
    EXPECT_EQ(scroller->CanvasPosition, scroller->scrollRange());
}

TEST(ChatWindow, RewrapsItsLinesForANewScreenClass)
{
    ChatPlay play;
    // These 36 characters fit on one line at a width of 384 but need a second one, 18 pixels more,
    // at 300.
    play.hear(std::string(20, 'a').append(" ").append(15, 'b'));
    EXPECT_EQ(play.window->bounds(), (Rect{{0, 2}, {384, 180}}));
    EXPECT_EQ(play.lines().back()->AbsoluteSize->Y, 19);

    play.client.screen.resize({600, 400});
    play.step();
    EXPECT_EQ(play.window->bounds(), (Rect{{0, 2}, {300, 200}}));
    EXPECT_EQ(play.bar->bounds(), (Rect{{0, 202}, {300, 234}}));
    EXPECT_EQ(play.lines().back()->AbsoluteSize->Y, 37);
    play.hear("small");
    EXPECT_EQ(play.newest("ChatMessage")->FontSize, 14);
}

TEST(ChatFades, TheBackgroundFollowsARestingPointerAndTheLinesGoAfterThirtySeconds)
{
    ChatPlay play;
    // A reference to the property, so each check below reads its current value.
    const auto& transparency = play.window->BackgroundTransparency;
    play.wait(4.9);
    EXPECT_EQ(transparency, 0.5);
    play.wait(0.5);
    EXPECT_EQ(transparency, 1);
    EXPECT_FALSE(play.bar->Visible);

    play.move({100, 210});
    play.wait(1.5);
    EXPECT_TRUE(play.bar->Visible);
    // A single pixel of movement hides the bar at once, with no step in between. The pointer has
    // to rest again before the background returns.
    play.move({101, 210}); // only passing by
    EXPECT_FALSE(play.bar->Visible);
    play.wait(2.2);
    EXPECT_EQ(transparency, 0.5);

    // The press begins inside the window and is released outside it, so the pointer is gone when
    // the fade is timed.
    play.press({101, 100});
    play.release({900, 100});
    play.wait(1.2);
    EXPECT_EQ(transparency, 0.5);
    play.wait(0.5);
    // The lines are still drawn 1.2 + 0.5 + 29 = 30.7 seconds after the release, and 2 seconds
    // later they are fully transparent.
    play.game.step(29s);
    EXPECT_THAT(play.drawnTexts(), testing::Contains("Please chat '/?' for a list of commands"));
    play.wait(2);
    EXPECT_EQ(play.newest("SystemChatMessage")->TextTransparency, 1);
    // A new message brings back the older lines as well, here the system line.
    play.hear("back");
    EXPECT_EQ(play.get<TextObject>("SystemChatMessage")->TextTransparency, 0);
}

TEST(ChatFades, OnTouchTheBackgroundOutlastsTheFocusByTwoSeconds)
{
    ChatPlay play({TOP_BAR}, DeviceKind::Tablet);
    play.chat.FocusChatBar();
    // A minute passes without a fade because the chat bar has the focus. Return gives it up, and
    // only then do the two seconds start.
    play.game.step(60s);
    play.key(Key::Return);
    play.wait(1.9);
    EXPECT_EQ(play.window->BackgroundTransparency, 0.5);
    play.wait(0.5);
    EXPECT_EQ(play.window->BackgroundTransparency, 1);
}

} // namespace
} // namespace quelmar::test
