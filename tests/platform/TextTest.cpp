#include "support/Play.h"

#include "platform/text/TextLayout.h"

#include <ctime>

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr ScriptCode script(const char (&name)[5])
{
    return ScriptCode(name[0]) << 24 | ScriptCode(name[1]) << 16 | ScriptCode(name[2]) << 8 | ScriptCode(name[3]);
}

// Clusters that a reader takes for one letter, each of several code points.
const std::vector<std::string> CLUSTERS{
    "e\u0301",                                    // e and a combining accent
    "\U0001F468\u200D\U0001F469\u200D\U0001F467", // a family joined by zero-width joiners
    "\U0001F44B\U0001F3FD",                       // a hand with a skin tone
    "\U0001F1EF\U0001F1F5",                       // a flag of two regional indicators
    "1\uFE0F\u20E3",                              // a keycap
};

class TextTest : public testing::Test {
protected:
    // At size 10 a code point is 4 pixels wide.
    template <class T = TextLabel>
    Ref<T> add(const std::string& text, double width, std::type_identity_t<Body<T>> body = {})
    {
        const auto made = Create<T>({
            prop::Text = text,
            prop::Font = Font::Sans,
            prop::FontSize = 10,
            prop::TextAlignX = AlignX::Left,
            prop::Size = {0, width, 0, 100},
            prop::Parent = play.client.root,
        });
        return Set(made, body);
    }

    std::vector<TextSpan> runs(std::string_view line) const
    {
        return play.client.screen.stage.segmenter.visualRuns(line);
    }

    std::vector<std::string> runTexts(std::string_view line) const
    {
        std::vector<std::string> texts;
        for (const TextSpan& run : runs(line))
            texts.emplace_back(line.substr(run.begin, run.end - run.begin));
        return texts;
    }

    Play play{BARE};
};

TEST_F(TextTest, RightToLeftRunsAreReorderedWithinALeftToRightLine)
{
    // Hebrew, then Arabic after it, read from the right: the Arabic run is drawn first.
    const std::string line = "a \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 b";
    EXPECT_THAT(runTexts(line), ElementsAre("a ", "\u0645\u0631\u062D\u0628\u0627", "\u05E9\u05DC\u05D5\u05DD ", " b"));
    const auto spans = runs(line);
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_FALSE(spans[0].rightToLeft);
    EXPECT_TRUE(spans[1].rightToLeft);
    EXPECT_TRUE(spans[2].rightToLeft);
    EXPECT_EQ(spans[0].script, script("Latn"));
    EXPECT_EQ(spans[1].script, script("Arab"));
    EXPECT_EQ(spans[2].script, script("Hebr"));

    // Digits after a Hebrew word are drawn left of it, left to right.
    EXPECT_THAT(runTexts("a \u05E9\u05DC\u05D5\u05DD 123 b"),
                ElementsAre("a ", "123", "\u05E9\u05DC\u05D5\u05DD ", " b"));
    // The name and its padding stay at the left of a right-to-left message.
    EXPECT_EQ(runTexts("[Bob]:   \u05E9\u05DC\u05D5\u05DD").front(), "[Bob]:   ");
}

// Each run's text, and whether it runs right to left, from left to right as drawn.
std::vector<std::pair<std::string, bool>> drawnRuns(const TextSegmenter& segmenter, const ParagraphLine& line)
{
    std::vector<std::pair<std::string, bool>> found;
    for (const TextSpan& run : segmenter.visualRuns(line))
        found.emplace_back(line.text().substr(run.begin, run.end - run.begin), run.rightToLeft);
    return found;
}

TEST_F(TextTest, ALineTakesItsDirectionsFromItsWholeParagraph)
{
    using enum ParagraphDirection;
    const std::string arabicBrackets = "مرحبا (بكم شكرا) abc";
    const std::string arabicThenLatin = "مرحبا بكم. hello world!";
    const std::string hebrew = "שלום!";
    const std::string digitsFirst = "123 שלום!";
    const struct {
        std::string paragraph;
        std::string_view line; // its last match in the paragraph
        ParagraphDirection direction;
        std::vector<std::pair<std::string, bool>> runs;
    } cases[] = {
        // The bracket that closes on the second line pairs with the one on the first, inside Arabic.
        {arabicBrackets, "شكرا) abc", LeftToRight, {{"شكرا)", true}, {" abc", false}}},
        // A paragraph that begins in Arabic stays right to left on a line of Latin after the break.
        {arabicThenLatin, "world!", FirstStrong, {{"!", true}, {"world", false}}},
        {arabicThenLatin, "world!", LeftToRight, {{"world!", false}}},
        {hebrew, hebrew, FirstStrong, {{hebrew, true}}},
        {hebrew, hebrew, LeftToRight, {{"שלום", true}, {"!", false}}},
        {digitsFirst, digitsFirst, FirstStrong, {{" שלום!", true}, {"123", false}}},
        {"plain (ASCII)", "(ASCII)", FirstStrong, {{"(ASCII)", false}}},
    };
    const TextSegmenter& segmenter = play.client.screen.stage.segmenter;
    for (const auto& [paragraph, line, direction, expected] : cases) {
        const std::size_t begin = paragraph.rfind(line);
        EXPECT_THAT(drawnRuns(segmenter, {paragraph, begin, begin + line.size(), direction}),
                    ElementsAreArray(expected))
            << paragraph;
    }

    // Every line of a wrapped paragraph keeps the levels that it has in the paragraph unbroken.
    add(arabicThenLatin, 40, {prop::TextWrapped = true, prop::TextDirection = FirstStrong});
    EXPECT_THAT(play.drawnTexts(),
                ElementsAre("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645.", "hello", "world!"));
    EXPECT_LT(play.drawnPlace("!").right, play.drawnPlace("world").left + 0.01);
}

// Cut at every byte, each line asked for alone and all lines at once: a line that does not begin on a character is
// resolved alone, and the lines after it must still take their paragraph's directions.
TEST_F(TextTest, TheLinesOfAParagraphCutAtOnceAsOneByOne)
{
    const TextSegmenter& segmenter = play.client.screen.stage.segmenter;
    for (const std::string paragraph : {"\u0645\u0631\u062D\u0628\u0627 (\u0628\u0643\u0645 ok) 12!", "abc (x) def",
                                        "a\xFF\xE0\x80 \u05E9\u05DC\u05D5\u05DD 3.5 b\u0301"}) {
        for (const auto direction : {ParagraphDirection::LeftToRight, ParagraphDirection::FirstStrong}) {
            std::vector<ByteRange> lines;
            for (std::size_t end = 1; end <= paragraph.size(); ++end)
                lines.push_back({end - 1, end});
            const auto together = segmenter.visualRuns(paragraph, direction, lines);
            ASSERT_EQ(together.size(), lines.size());
            for (std::size_t index = 0; index < lines.size(); ++index) {
                segmenter.visualRuns("\u05D0 b"); // another paragraph resolved between
                EXPECT_EQ(together[index],
                          segmenter.visualRuns({paragraph, lines[index].begin, lines[index].end, direction}))
                    << paragraph << " at " << lines[index].begin;
            }
        }
    }
}

TEST_F(TextTest, BracketsThatPairKeepOneScript)
{
    EXPECT_THAT(runTexts("Hello (中文) ok"), ElementsAre("Hello (", "中文", ") ok"));
    EXPECT_EQ(runs("Hello (中文) ok").back().script, script("Latn"));
    EXPECT_THAT(runTexts("中 (ok [文]) 文"), ElementsAre("中 (", "ok [", "文", "]", ") 文"));
}

TEST_F(TextTest, MarksPastThoseThatALetterCanHoldAreNeitherMeasuredNorDrawn)
{
    const auto marks = [](int count) {
        std::string text = "a";
        for (int index = 0; index < count; ++index)
            text += "́";
        return text;
    };
    const std::size_t kept = 1 + 2 * MOST_MARKS_ON_A_LETTER; // bytes: the letter and its marks
    EXPECT_THAT(excessMarks(marks(MOST_MARKS_ON_A_LETTER)), testing::IsEmpty());
    EXPECT_THAT(excessMarks(marks(40) + "b" + marks(33)), // the second from its "a"
                ElementsAre(ByteRange{kept, 81}, ByteRange{82 + kept, 82 + kept + 2}));
    EXPECT_THAT(runTexts(marks(40) + " b"), ElementsAre(marks(MOST_MARKS_ON_A_LETTER), " b"));

    // However many marks there are, the work and the width stay those of the marks kept; the text keeps them all.
    const auto few = add(marks(2000), 1000);
    const auto many = add(marks(8000), 1000);
    EXPECT_EQ(few->TextBounds->X, many->TextBounds->X);
    EXPECT_EQ(many->TextBounds->X, 4 * (1 + MOST_MARKS_ON_A_LETTER));
    EXPECT_LE(play.fonts.longestRun, kept);
    EXPECT_EQ(many->Text->size(), 1 + 2 * 8000U);
    EXPECT_THAT(play.drawnTexts(), ElementsAre(marks(2000), marks(8000)));
    const TextSegmenter& segmenter = play.client.screen.stage.segmenter;
    const ShapedLine shaped = shapeLine(play.fonts, segmenter, many->Text.get(), Font::Sans, 10);
    const LineCaret caret(play.fonts, segmenter, many->Text.get(), shaped.runs, Font::Sans, 10);
    EXPECT_EQ(caret.at(many->Text->size()), 4 * (1 + MOST_MARKS_ON_A_LETTER));
    EXPECT_EQ(caret.rightOf(0), many->Text->size()); // over the letter and all its marks in one step
}

TEST_F(TextTest, RunsCoverTheLineOnceAndChangeWithTheScript)
{
    const struct {
        std::string line;
        std::vector<ScriptCode> scripts;
    } cases[] = {
        {"plain ASCII, 42!", {script("Latn")}},
        {"42 + 7", {0}},
        {"\U0001F600 \U0001F389", {0}},
        {"[Bob]: \u4F60\u597D\u304B\u306A", {script("Latn"), script("Hani"), script("Hira")}},
        {"\u03BC\u0394\u03A9\u03C0 word", {script("Grek"), script("Latn")}},
        {"\xFF\xE2\x82 a\xC3", {script("Latn")}},
        {"\u0645\u0631\u062D\u0628\u0627 1 \u05E9", {script("Hebr"), 0, script("Arab")}},
    };
    for (const auto& [line, scripts] : cases) {
        auto spans = runs(line);
        std::vector<ScriptCode> found;
        for (const TextSpan& span : spans)
            found.push_back(span.script);
        EXPECT_THAT(found, ElementsAreArray(scripts)) << line;

        std::sort(spans.begin(), spans.end(), [](const TextSpan& a, const TextSpan& b) { return a.begin < b.begin; });
        std::size_t covered = 0;
        for (const TextSpan& span : spans) {
            EXPECT_EQ(span.begin, covered) << line;
            EXPECT_LT(span.begin, span.end) << line;
            covered = span.end;
        }
        EXPECT_EQ(covered, line.size()) << line;
    }
}

TEST_F(TextTest, LinesBreakWhereTheRulesAllowAndKeepTheirBlanks)
{
    const struct {
        std::string text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8",
         20,
         {"\u65E5\u672C\u8A9E\u306E\u30C6", "\u30AD\u30B9\u30C8"}},
        {"  \u4F60\u597D\u4F60\u597D", 20, {"  \u4F60\u597D\u4F60", "\u597D"}},
        {"well-known fact", 28, {"well-", "known", "fact"}},
        {"one  two", 16, {"one ", "two"}},
        // A closing mark stays with the ideograph before it.
        {"\u4F60\u597D\u3002\u4F60", 8, {"\u4F60", "\u597D\u3002", "\u4F60"}},
    };
    for (const auto& [text, width, lines] : cases) {
        add(text, width, {prop::TextWrapped = true});
        EXPECT_THAT(play.drawnTexts(), ElementsAreArray(lines)) << text;
        play.client.root->destroyChildren();
    }
}

TEST_F(TextTest, AWordWiderThanItsRoomBreaksOnlyBetweenClusters)
{
    // Each cluster is two or more code points: breaking at code points would cut them.
    for (const std::string& cluster : CLUSTERS) {
        std::string word;
        for (int count = 0; count < 3; ++count)
            word += cluster;
        const std::size_t points = word.size() - std::count_if(word.begin(), word.end(), [](char byte) {
                                       return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
                                   });
        // Room for one code point less than two clusters.
        const auto text = add(word, 4.0 * (2 * static_cast<double>(points) / 3 - 1), {prop::TextWrapped = true});
        EXPECT_THAT(play.drawnTexts(), ElementsAre(cluster, cluster, cluster)) << cluster;
        text->destroy();
    }
    // A single cluster wider than the room still takes a line of its own.
    add("ab" + CLUSTERS[1], 4, {prop::TextWrapped = true});
    EXPECT_THAT(play.drawnTexts(), ElementsAre("a", "b", CLUSTERS[1]));
}

TEST_F(TextTest, ASoftHyphenTakesNoRoomAndShowsAHyphenWhereTheLineBreaks)
{
    const std::string word = "co\u00ADoper\u00ADation";
    EXPECT_EQ(add(word, 100)->TextBounds, Vec2(44, 10));
    play.client.root->destroyChildren();

    const auto text = add(word, 40, {prop::TextWrapped = true});
    EXPECT_THAT(play.drawnTexts(), ElementsAre("co\u00ADoper\u00AD", "-", "ation"));
    EXPECT_EQ(text->TextBounds, Vec2(28, 20));
    std::vector<Rect> rects;
    for (const DrawItem& item : play.client.screen.drawList().items)
        if (std::holds_alternative<TextRun>(item.shape))
            rects.push_back(item.rect);
    ASSERT_EQ(rects.size(), 3U);
    EXPECT_NEAR(rects[0].size().X, 24, 1e-9);
    EXPECT_NEAR(rects[1].Min.X, rects[0].Max.X, 1e-9);
    EXPECT_NEAR(rects[1].size().X, 4, 1e-9);
    EXPECT_EQ(rects[1].Min.Y, rects[0].Min.Y);
}

TEST_F(TextTest, TheCaretMovesAndDeletesByClusters)
{
    const auto box = add<TextBox>("", 400, {prop::ClearsOnFocus = false});
    box->captureFocus();
    for (const std::string& cluster : CLUSTERS) {
        box->Text = "";
        play.type("a" + cluster + "b");
        play.key(Key::Left);
        play.key(Key::Left);
        EXPECT_EQ(box->caret(), 1U) << cluster;
        play.key(Key::Delete);
        EXPECT_EQ(box->Text, "ab") << cluster;

        play.type(cluster);
        play.key(Key::Left);
        play.key(Key::Right);
        EXPECT_EQ(box->caret(), 1 + cluster.size()) << cluster;
        play.key(Key::Backspace);
        EXPECT_EQ(box->Text, "ab") << cluster;
    }
}

TEST_F(TextTest, APressPutsTheCaretAtTheNearestPlaceBetweenClustersAsDrawn)
{
    // Each code point is 4 pixels wide. In "ae\u0301b" the places are at 0, 4, 12 and 16. In "ab" and two Hebrew
    // letters, drawn from the right, the places before bytes 2, 4 and 6 are at 16, 12 and 8.
    const struct {
        std::string text;
        double x;
        std::size_t caret;
    } presses[] = {
        {"ae\u0301b", 1, 0},  {"ae\u0301b", 7, 1},      {"ae\u0301b", 9, 4},       {"ae\u0301b", 15, 5},
        {"ae\u0301b", 90, 5}, {"ab\u05E9\u05DC", 9, 6}, {"ab\u05E9\u05DC", 13, 4}, {"ab\u05E9\u05DC", 17, 2},
    };
    for (const auto& [text, x, caret] : presses) {
        const auto box = add<TextBox>(text, 400, {prop::ClearsOnFocus = false});
        play.click(play.client.screen.origin() + box->AbsolutePosition + Vec2{x, 5});
        EXPECT_EQ(box->caret(), caret) << text << " at " << x;
        box->destroy();
    }
}

// The caret stands between clusters, where it is drawn, also where a write would put it inside one: the next letter
// then goes after the cluster, not between a letter and its marks or the halves of a flag.
TEST_F(TextTest, TheCaretNeverStandsInsideACluster)
{
    const auto box = add<TextBox>("ab", 400, {prop::ClearsOnFocus = false});
    box->captureFocus();
    play.key(Key::Left); // one byte before the end, which a script's write keeps
    box->Text = "xe\u0301\u0301";
    EXPECT_EQ(box->caret(), box->Text->size());
    play.type("Q");
    EXPECT_EQ(box->Text, "xe\u0301\u0301Q");

    // A regional indicator typed before another makes a flag with it.
    box->Text = "a\U0001F1F5";
    play.key(Key::Home);
    play.key(Key::Right);
    play.type("\U0001F1EF");
    EXPECT_EQ(box->caret(), box->Text->size());
    play.key(Key::Backspace);
    EXPECT_EQ(box->Text, "a");
}

// Text that is not UTF-8 is read by one rule everywhere: the longest start of a character that the bytes hold, or
// else one byte, is one replacement character.
TEST(Utf8, EachBrokenPieceIsOneReplacementCharacter)
{
    constexpr char32_t BAD = utf8::REPLACEMENT;
    const struct {
        std::string_view bytes;
        std::vector<char32_t> read;
    } cases[]{
        {"a\xE2\x82\xAC", {'a', 0x20AC}},
        {"\xE2\x82", {BAD}},
        {"\xF0\x9F\x98x", {BAD, 'x'}},
        {"\xC0\xAF", {BAD, BAD}},                   // overlong
        {"\xE0\x80\x80", {BAD, BAD, BAD}},          // overlong
        {"\xED\xA0\x80", {BAD, BAD, BAD}},          // a surrogate
        {"\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}}, // past U+10FFFF
        {"\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", {BAD, BAD, BAD, BAD, 'A'}},
        {"\x80\xBF\xFF", {BAD, BAD, BAD}},
    };
    for (const auto& [bytes, read] : cases) {
        std::vector<char32_t> characters;
        for (std::size_t offset = 0; offset < bytes.size();)
            characters.push_back(utf8::next(bytes, offset));
        EXPECT_EQ(characters, read) << testing::PrintToString(std::string(bytes));
    }
    EXPECT_EQ(utf8::prefix("a\xE2\x82\xAC", 3), "a");
    EXPECT_EQ(utf8::prefix("a\xE2\x82", 2), "a");
    EXPECT_EQ(utf8::prefix("a\xE2\x82"
                           "b",
                           3),
              "a\xE2\x82");
}

TEST_F(TextTest, TwoTruncatedBytesAreOneLetterWideAndOneCaretStep)
{
    EXPECT_EQ(add("a\xE2\x82"
                  "b",
                  100)
                  ->TextBounds,
              Vec2(12, 10));
    const auto box = add<TextBox>("a\xE2\x82"
                                  "b",
                                  400, {prop::ClearsOnFocus = false});
    box->captureFocus();
    play.key(Key::End);
    play.key(Key::Left);
    play.key(Key::Left);
    EXPECT_EQ(box->caret(), 1U);
    play.key(Key::Delete);
    EXPECT_EQ(box->Text, "ab");
}

// Left and Right go to the next place on screen, also across and inside right-to-left runs; Backspace and Delete
// keep to the order of the text.
TEST_F(TextTest, ArrowsMoveTheCaretOnScreenAndDeletionKeepsToTheText)
{
    // "ab " and " cd" around an Arabic word of four letters, which is drawn from the right: the places from the left
    // are before bytes 0, 1, 2, 3 (the end of "ab "), 9, 7, 5, 11 (the start of " cd"), 12, 13 and 14.
    const std::string text = "ab \u0633\u0644\u0627\u0645 cd";
    const std::vector<std::size_t> rightwards{1, 2, 3, 9, 7, 5, 11, 12, 13, 14, 14};
    const auto box = add<TextBox>(text, 400, {prop::ClearsOnFocus = false});
    box->captureFocus();
    play.key(Key::Home);
    std::vector<std::size_t> visited;
    for (std::size_t press = 0; press < rightwards.size(); ++press) {
        play.key(Key::Right);
        visited.push_back(box->caret());
    }
    EXPECT_EQ(visited, rightwards);
    visited.clear();
    const std::vector<std::size_t> leftwards{13, 12, 11, 5, 7, 9, 3, 2, 1, 0, 0};
    for (std::size_t press = 0; press < leftwards.size(); ++press) {
        play.key(Key::Left);
        visited.push_back(box->caret());
    }
    EXPECT_EQ(visited, leftwards);

    // Two places right of the word's right end: after its second letter in the text.
    play.key(Key::End);
    for (int press = 0; press < 5; ++press)
        play.key(Key::Left);
    EXPECT_EQ(box->caret(), 7U);
    play.key(Key::Backspace);
    EXPECT_EQ(box->Text, "ab \u0633\u0627\u0645 cd");
    play.key(Key::Delete);
    EXPECT_EQ(box->Text, "ab \u0633\u0645 cd");

    // On a wrapped box the caret goes on to the line before or after at either end of a line.
    const auto wrapped = add<TextBox>("abc def", 14, {prop::ClearsOnFocus = false, prop::TextWrapped = true});
    wrapped->captureFocus();
    play.key(Key::Home);
    for (int press = 0; press < 4; ++press)
        play.key(Key::Right);
    EXPECT_EQ(wrapped->caret(), 4U);
    play.key(Key::Left);
    EXPECT_EQ(wrapped->caret(), 3U);

    // A word broken over three lines: each line's end is the next one's start, where the caret stands, and Left
    // goes on from there to the place before the last letter of the line above.
    const auto broken = add<TextBox>("abcdefgh", 14, {prop::ClearsOnFocus = false, prop::TextWrapped = true});
    broken->captureFocus();
    const auto walk = [&](Key from, Key arrow) {
        play.key(from);
        std::vector<std::size_t> offsets;
        for (int press = 0; press < 9; ++press) {
            play.key(arrow);
            offsets.push_back(broken->caret());
        }
        return offsets;
    };
    EXPECT_EQ(walk(Key::End, Key::Left), (std::vector<std::size_t>{7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(walk(Key::Home, Key::Right), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 8}));
}

// A caret as it stands in a text box: its byte, and the line and the pixel where it is drawn, from the box's top left.
struct CaretSpot {
    std::size_t offset = 0;
    std::size_t line = 0;
    double x = 0;

    bool operator==(const CaretSpot&) const = default;
    friend void PrintTo(const CaretSpot& spot, std::ostream* out)
    {
        *out << spot.offset << " on line " << spot.line << " at " << spot.x;
    }
};

// In a wrapped box the lines follow each other from the left to the right and from the top down, whichever way each
// runs: Right at a line's right end goes to the left end of the line below, Left at its left end to the right end of
// the line above. Where one line ends and the next begins at the same byte, the caret stands on one of the two, and
// is drawn there and moves on from there.
TEST_F(TextTest, ArrowsReachEveryPlaceOfAWordBrokenOverRightToLeftLines)
{
    constexpr double LINE = 10;
    const auto spotOf = [&](const Ref<TextBox>& box) {
        const Vec2 origin = play.client.screen.origin() + box->AbsolutePosition;
        box->showCaret(true); // whatever the time of its blinking
        for (const DrawItem& item : play.client.screen.drawList().items) {
            if (std::holds_alternative<Fill>(item.shape) && item.rect.size().X == 1) {
                const Vec2 at = item.rect.Min - origin;
                return CaretSpot{box->caret(), static_cast<std::size_t>(at.Y / LINE), at.X};
            }
        }
        ADD_FAILURE() << "no caret drawn";
        return CaretSpot{};
    };
    const auto walk = [&](const Ref<TextBox>& box, Key arrow, int presses) {
        std::vector<CaretSpot> spots{spotOf(box)};
        for (int press = 0; press < presses; ++press) {
            play.key(arrow);
            spots.push_back(spotOf(box));
        }
        return spots;
    };
    const auto boxOf = [&](const std::string& text) {
        const auto box = add<TextBox>(
            text, 14, {prop::ClearsOnFocus = false, prop::TextWrapped = true, prop::TextAlignY = AlignY::Top});
        box->captureFocus();
        return box;
    };

    // Eight Arabic letters, three to a line: bytes 0-6, 6-12 and 12-16, each line drawn from the right. Bytes 6 and
    // 12 each stand at two spots: the left end of the line above and the right end of the line below.
    const auto box = boxOf("\u0633\u0644\u0627\u0645\u0633\u0644\u0627\u0645");
    const std::vector<CaretSpot> onScreen{{6, 0, 0}, {4, 0, 4},  {2, 0, 8},  {0, 0, 12}, {12, 1, 0}, {10, 1, 4},
                                          {8, 1, 8}, {6, 1, 12}, {16, 2, 0}, {14, 2, 4}, {12, 2, 8}};
    const std::vector<CaretSpot> upFromTheEnd(onScreen.rend() - 9, onScreen.rend());
    play.key(Key::End);
    EXPECT_THAT(walk(box, Key::Left, 8), ElementsAreArray(upFromTheEnd));
    EXPECT_EQ(walk(box, Key::Left, 1).back(), onScreen.front()); // it stays at the first line's left end
    std::vector<CaretSpot> toTheEnd(onScreen);
    toTheEnd.push_back(onScreen.back());
    EXPECT_THAT(walk(box, Key::Right, 11), ElementsAreArray(toTheEnd)); // every spot, and back the way it came
    play.key(Key::Home);
    EXPECT_THAT(walk(box, Key::Right, 7), ElementsAreArray(onScreen.begin() + 3, onScreen.end()));

    // A press at a line's end puts the caret on that line; a write of the text puts it on the line that begins there.
    play.click(play.client.screen.origin() + box->AbsolutePosition + Vec2{0, LINE * 1.5});
    EXPECT_EQ(spotOf(box), (CaretSpot{12, 1, 0}));
    box->Text = "\u0628" + box->Text->substr(2); // another first letter
    EXPECT_EQ(spotOf(box), (CaretSpot{12, 2, 8}));

    // A left-to-right word broken over lines: Right onto a line's end goes on to the start of the line below, which
    // is the same byte. Pressed there, the caret stands at the end of the line above, and Right goes on past it.
    const auto broken = boxOf("abcdefgh");
    play.key(Key::Home);
    EXPECT_THAT(walk(broken, Key::Right, 3),
                ElementsAre(CaretSpot{0, 0, 0}, CaretSpot{1, 0, 4}, CaretSpot{2, 0, 8}, CaretSpot{3, 1, 0}));
    play.click(play.client.screen.origin() + broken->AbsolutePosition + Vec2{13, LINE * 0.5});
    EXPECT_THAT(walk(broken, Key::Right, 1), ElementsAre(CaretSpot{3, 0, 12}, CaretSpot{4, 1, 4}));
    play.key(Key::Left);
    play.key(Key::Left);
    EXPECT_EQ(spotOf(broken), (CaretSpot{2, 0, 8}));
}

// The engine shapes each run once and answers with its cluster edges: a press or a caret asks again only for the
// runs of its line, and breaking a text into lines shapes it once and each line once.
TEST_F(TextTest, ACaretAndALayoutShapeEachRunOnce)
{
    std::string text;
    while (text.size() < 140)
        text += "hello ";
    const auto box = add<TextBox>(text, 2000, {prop::ClearsOnFocus = false});
    const std::size_t before = play.fonts.shapings;
    play.click(play.client.screen.origin() + box->AbsolutePosition + Vec2{300, 5});
    EXPECT_EQ(box->caret(), 75U);
    EXPECT_LE(play.fonts.shapings - before, 3U); // the press, and the caret drawn and kept in view

    std::string words;
    for (int word = 0; word < 60; ++word)
        words += "word ";
    const std::size_t beforeLayout = play.fonts.shapings;
    const auto label = add(words, 100, {prop::TextWrapped = true});
    const auto lines = static_cast<std::size_t>(label->TextBounds->Y / 10);
    EXPECT_GT(lines, 10U);
    EXPECT_LE(play.fonts.shapings - beforeLayout, lines + 1);
}

// Long and hostile texts are laid out in time that grows with their length: four times the letters cost at most six
// times as much, at any width, in each kind of text object.
TEST_F(TextTest, LayoutCostGrowsWithTheLengthOfTheText)
{
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int count = 0; count < times; ++count)
            text += piece;
        return text;
    };
    struct Case {
        std::string name;
        std::function<void(int letters)> run;
    };
    enum Fitting { Wrapped, Scaled, OneLine };
    const auto label = [&](std::string_view piece, double width, Fitting fitting) {
        return [=, this](int letters) {
            const auto made = add(repeated(piece, letters), width,
                                  {prop::TextWrapped = fitting == Wrapped, prop::TextScaled = fitting == Scaled});
            made->TextBounds.get();
        };
    };
    const std::vector<Case> cases{
        {"a word in one pixel", label("x", 1, Wrapped)},
        {"a word in 160 pixels", label("x", 160, Wrapped)},
        {"invalid bytes in one pixel", label("\xFF", 1, Wrapped)},
        {"words in 160 pixels", label("ab ", 160, Wrapped)},
        {"Arabic and Chinese", label("\u0645\u0631\u062D\u0628\u0627 \u4F60\u597D ", 160, Wrapped)},
        {"fitted", label("W", 100, Scaled)},
        {"one line", label("ab ", 100, OneLine)},
        {"a press in a text box",
         [&](int letters) {
             const auto box = add<TextBox>(repeated("x", letters), 200, {prop::ClearsOnFocus = false});
             play.click(play.client.screen.origin() + box->AbsolutePosition + Vec2{100, 5});
             play.key(Key::Left);
         }},
    };
    for (const Case& each : cases) {
        std::vector<std::size_t> costs;
        for (const int letters : {2000, 8000}) {
            play.client.root->destroyChildren();
            play.step();
            const std::size_t before = play.fonts.shapedBytes + play.fonts.shapings;
            each.run(letters);
            costs.push_back(play.fonts.shapedBytes + play.fonts.shapings - before);
        }
        EXPECT_LE(costs[1], 6 * costs[0]) << each.name << ": " << costs[0] << " then " << costs[1];
        EXPECT_GT(costs[0], 0U) << each.name;
    }
}

// Cutting a paragraph into runs is the library's own work, which no count of shaping shows: a paragraph that breaks
// into a line a letter must not be read whole again for each of its lines. Measured in processor time, the least of
// three trials, at sizes where reading it once a line would cost the longer text sixteen times as much: four times the
// text may cost ten times as much, which leaves room for a busy machine and still tells the two apart.
TEST_F(TextTest, RunsOfALongParagraphCostAsMuchAsItIsLong)
{
    const auto secondsToLayOut = [this](const std::string& text) {
        double least = INFINITY;
        for (int trial = 0; trial < 3; ++trial) {
            const std::clock_t start = std::clock();
            const TextLayout layout =
                layOutText(play.fonts, play.client.screen.stage.segmenter, text, Font::Sans, 10, 1);
            least = std::min(least, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
            EXPECT_GT(layout.lines.size(), text.size() / 8);
        }
        return least;
    };
    const auto repeated = [](std::string_view piece, std::size_t bytes) {
        std::string text;
        while (text.size() < bytes)
            text += piece;
        return text;
    };
    for (const std::string_view piece : {"x", "\u05E9"}) { // without the rule tables, and with them
        const double shorter = secondsToLayOut(repeated(piece, 16'000));
        const double longer = secondsToLayOut(repeated(piece, 64'000));
        EXPECT_LE(longer, 10 * shorter + 0.01)
            << testing::PrintToString(std::string(piece)) << ": " << shorter << " s then " << longer << " s";
    }
}

} // namespace
} // namespace quelmar::test
