/*
 * Checks chat bubbles at two levels: the helpers that cut a line and set its lifetime are called
 * directly, and the running script is fed messages on a client and read back through its
 * interface. The fixture seats a second player, Bob, and starts the script itself. Time is
 * simulated, so a test must step or wait before a change shows up in the tree.
 */
#include "CoreScripts/BubbleChat/Bubble.h"
#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "local/LocalChat.h"
#include "support/Messages.h"

namespace quelmar::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class BubbleChatTest : public testing::Test {
protected:
    BubbleChatTest()
    {
        play.client.startScript("CoreScripts/BubbleChat", play.client.root);
        play.step(3);
    }

    // Goes through the game's chat delivery, so the script's filters for chat lines apply.
    void say(const Ref<Player>& speaker, const std::string& text)
    {
        host::deliverChat(play.game, {ChatType::All, speaker, text});
        play.step();
    }

    // Skips the chat and raises the speech on this client alone, with an origin and colour of the
    // test's choice.
    void speak(const Ref<Object>& origin, const std::string& text, SpeechColor color)
    {
        play.client.services.get<SpeechService>().speak({origin, text, color});
        play.step();
    }

    // Oldest first.
    std::vector<std::string> bubbles() const
    {
        std::vector<std::string> texts;
        for (const auto& label : play.user.findAll("ChatBubble/BubbleText"))
            texts.push_back(as<TextLabel>(label)->Text);
        return texts;
    }

    // Must stay declared before bob, who joins through it; both exist before the constructor body
    // starts the script.
    Play play{BARE};
    Ref<Player> bob = play.game.join("Bob", 11);
};

TEST(Bubbles, AreCutAtABoundaryAndLiveByTheirLength)
{
    const std::string whole(124, 'a');
    EXPECT_EQ(bubbles::SanitizeChatLine(whole), whole);
    EXPECT_EQ(bubbles::SanitizeChatLine(whole + "b"), whole + "...");
    // 123 letters and a two-byte character make 125 bytes. A cut at 124 would split that
    // character, so it goes as a whole and 123 letters stay.
    EXPECT_EQ(bubbles::SanitizeChatLine(whole.substr(1) + "\xC3\xA9"), whole.substr(1) + "...");

    EXPECT_DOUBLE_EQ(bubbles::ComputeBubbleLifetime(std::string(30, 'a'), true), 10.8);
    EXPECT_EQ(bubbles::ComputeBubbleLifetime("", false), 12);
    EXPECT_EQ(bubbles::ComputeBubbleLifetime(whole, false), 20);
}

TEST_F(BubbleChatTest, AMessageReadsInTheDirectionOfItsFirstLetter)
{
    for (const WrittenMessage& message : RIGHT_TO_LEFT_MESSAGES) {
        say(bob, message.text);
        play.wait(0.5);
        EXPECT_THAT(bubbles(), ElementsAre(message.text));
        const auto text = play.get<TextLabel>("ChatBubble/BubbleText");
        EXPECT_TRUE(text->TextFits) << message.text;
        expectReadInOrder(play, message);
        // One long step outlasts the longest lifetime seen above, 20, and the wait gives the old
        // bubble frames to go. Otherwise the next message would find two bubbles.
        play.game.step(25s);
        play.wait(2);
    }
}

TEST_F(BubbleChatTest, StackAndGoInTheOrderInWhichTheyCame)
{
    const std::string longLine(75, 'a');
    say(bob, longLine);
    say(bob, "short");
    play.wait(0.2);
    const auto both = play.user.findAll("ChatBubble");
    const Rect older = as<GuiObject>(both.at(0))->bounds();
    const Rect newer = as<GuiObject>(both.at(1))->bounds();
    EXPECT_NEAR(older.size().Y, 68, 1e-9);
    EXPECT_NEAR(newer.Min.Y - older.Max.Y, 14, 1e-9);
    EXPECT_NEAR(newer.center().X, older.center().X, 1e-9);
    EXPECT_FALSE(both[0]->findChild("ChatBubbleTail"));
    EXPECT_EQ(both[0]->findChild<TextLabel>("BubbleText")->TextTransparency, 0.5);
    EXPECT_THAT(play.drawnTexts(), testing::Contains("short"));

    // Both bubbles are still there about 20.2 seconds after the long line came, only the short one
    // at 20.9, and none at 21.6.
    play.game.step(19s);
    play.wait(1);
    EXPECT_THAT(bubbles(), ElementsAre(longLine, "short"));
    play.wait(0.7);
    EXPECT_THAT(bubbles(), ElementsAre("short"));
    play.wait(0.7);
    EXPECT_FALSE(play.find("BillboardFrame"));
}

TEST_F(BubbleChatTest, AFloodKeepsOnlyWhatFits)
{
    // At one frame a line the flood lasts under two seconds, so it is not age that removes the
    // older bubbles.
    for (int line = 1; line <= 100; ++line)
        say(bob, std::to_string(line));
    EXPECT_THAT(bubbles(), ElementsAre("96", "97", "98", "99", "100"));
}

TEST_F(BubbleChatTest, ShrinkToDotsAndVanishWithDistance)
{
    say(play.player, "hello");
    play.wait(0.2);
    EXPECT_EQ(play.get<Billboard>("Billboard")->StudsOffset, Vec3(0, 1.5, 2));

    const Vec3 head = play.player->Character->findChild<Part>("Head")->Placement->Position;
    const auto seenFrom = [&](double distance) {
        play.client.camera->Placement = {head + Vec3{0, 0, distance}};
        play.step();
        return play.drawnTexts();
    };
    EXPECT_THAT(seenFrom(65), ElementsAre("..."));
    EXPECT_THAT(seenFrom(100), IsEmpty());
    // Comes last to show that the full text returns after the dots and after the bubble was
    // hidden.
    EXPECT_THAT(seenFrom(64.9), ElementsAre("hello"));
}

TEST_F(BubbleChatTest, SomeLinesLeaveNoTrace)
{
    play.fonts.refused = "rude";
    say(bob, "/e wave");
    say(bob, "rude");
    speak(play.world->workspace, "no head", SpeechColor::Blue);
    speak(nullptr, "nobody", SpeechColor::Blue);
    play.world->players->BubbleChat = false;
    say(bob, "switched off");
    // Back on, so that only the mute can silence the last line.
    play.world->players->BubbleChat = true;
    play.require<PlayerDropDown>().CreateBlockingUtility().MutePlayer(bob);
    say(bob, "muted");
    EXPECT_FALSE(play.find("BillboardFrame"));

    // A body part other than the head will do as origin, and neither the leading slash nor Bob's
    // mute holds back a line that did not come by chat.
    speak(bob->Character->findChild("Torso"), "/spoken", SpeechColor::Red);
    EXPECT_THAT(bubbles(), ElementsAre("/spoken"));
    EXPECT_EQ(play.image("ChatBubble"), "qmrasset://textures/ui/dialog_red.png");
}

} // namespace
} // namespace quelmar::test
