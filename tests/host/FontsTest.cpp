#include "sdl/Fonts.h"

#include "platform/text/TextSegmenter.h"

#include "support/Play.h"

#include <hb.h>

#include <sstream>

namespace quelmar::test {
namespace {

constexpr int LINE = 24;
constexpr ScriptCode ARABIC = 'A' << 24 | 'r' << 16 | 'a' << 8 | 'b';

class Shaping : public testing::Test {
protected:
    const host::Fonts::Shaped& shape(std::string_view text, Font font = Font::Sans, bool rightToLeft = false,
                                     ScriptCode script = 0)
    {
        return fonts.shape(text, {0, text.size(), rightToLeft, script}, font);
    }

    std::set<std::string> facesOf(std::string_view text, Font font = Font::Sans)
    {
        std::set<std::string> faces;
        for (const auto& placed : shape(text, font).glyphs)
            faces.insert(placed.face->path());
        return faces;
    }

    // How far the pen moves for the run, shaped with the rest of the line as context.
    double advance(std::string_view line, const TextSpan& run)
    {
        return fonts.shape(line, run, Font::Sans, LINE).advance;
    }

    // The glyphs of a line, run by run as the interface cuts and orders it.
    std::vector<host::Fonts::Placed> glyphsOfLine(std::string_view line)
    {
        std::vector<host::Fonts::Placed> glyphs;
        for (const TextSpan& run : segmenter.visualRuns(line)) {
            const auto& shaped = fonts.shape(line, run, Font::Sans);
            glyphs.insert(glyphs.end(), shaped.glyphs.begin(), shaped.glyphs.end());
        }
        return glyphs;
    }

    host::Fonts fonts;
    TextSegmenter segmenter;
};

TEST_F(Shaping, LatinChangesOnlyByKerning)
{
    const auto& shaped = shape("AVfi");
    ASSERT_EQ(shaped.glyphs.size(), 4U);
    const double apart = advance("A", {0, 1}) + advance("V", {0, 1});
    EXPECT_LT(advance("AV", {0, 2}), apart - 0.5);
    EXPECT_DOUBLE_EQ(advance("AVfi", {0, 4}), shaped.advance * LINE);
}

TEST_F(Shaping, ArabicLettersJoinAndTheRestOfTheLineIsContext)
{
    const std::string_view word = "سلام";
    double apart = 0; // each letter shaped with its neighbours as context
    double alone = 0;
    for (std::size_t offset = 0; offset < word.size();) {
        const std::size_t begin = offset;
        utf8::next(word, offset);
        const std::string_view letter = word.substr(begin, offset - begin);
        apart += advance(word, {begin, offset, true, ARABIC});
        alone += advance(letter, {0, letter.size(), true, ARABIC});
    }
    const double joined = advance(word, {0, word.size(), true, ARABIC});
    EXPECT_LT(joined, alone - 1);
    EXPECT_NEAR(apart, joined, 0.5);
    EXPECT_EQ(facesOf(word).size(), 1U);
    EXPECT_NE(facesOf(word), facesOf("abc"));
}

TEST_F(Shaping, EmojiSequencesAreOneGlyphFromTheColourFace)
{
    for (const std::string_view sequence :
         {"🇯🇵", "👍🏽", "👨‍👩‍👧‍👦", "1️⃣", "❤️", "🏳️‍🌈"}) {
        const auto& shaped = shape(sequence);
        ASSERT_EQ(shaped.glyphs.size(), 1U) << sequence;
        EXPECT_TRUE(shaped.glyphs[0].face->isColored()) << sequence;
    }
    const auto& text = shape("❤︎");
    ASSERT_EQ(text.glyphs.size(), 1U);
    EXPECT_FALSE(text.glyphs[0].face->isColored());
}

TEST_F(Shaping, AWordKeepsToOneFaceAndBoldToABoldOne)
{
    for (const Font font : {Font::Sans, Font::SansBold}) {
        const auto faces = facesOf("Καλημέρα", font);
        ASSERT_EQ(faces.size(), 1U);
        EXPECT_EQ(facesOf("μΔΩπζ", font), faces);
        EXPECT_EQ(faces.begin()->find("Bold") != std::string::npos, font == Font::SansBold) << *faces.begin();
    }
    // The words around it keep the face asked for.
    const auto mixed = facesOf("Hello Καλημέρα Hello");
    EXPECT_EQ(mixed.size(), 2U);
    EXPECT_TRUE(mixed.contains(*facesOf("Hello").begin()));
}

TEST_F(Shaping, EveryScriptHasAFaceAndUnknownClustersAreReplaced)
{
    const std::set<std::string> replacement = facesOf("\uFFFD");
    for (const std::string_view word : {"नमस्ते", "สวัสดี", "שלום", "வணக்கம்", "你好", "Привет"}) {
        const auto& shaped = shape(word);
        EXPECT_TRUE(std::ranges::none_of(shaped.glyphs, [](const auto& placed) { return placed.glyph == 0; })) << word;
        EXPECT_NE(facesOf(word), replacement) << word;
    }
    const auto& unknown = shape("\U000F0000x"); // a private character that no face has, then a letter
    EXPECT_GT(unknown.advance, shape("x").advance);
}

// The answer that layout takes: the pen at each edge between clusters, in the order of the text, from the run's start
// in its own direction.
TEST_F(Shaping, EachClusterEdgeHasItsPenInTheOrderOfTheText)
{
    const auto pens = [&](std::string_view text, bool rightToLeft, ScriptCode script) {
        const ShapedRun shaped = fonts.shape(text, {0, text.size(), rightToLeft, script}, Font::Sans, LINE);
        std::vector<std::size_t> offsets;
        for (std::size_t at = 0; at < shaped.edges.size(); ++at) {
            offsets.push_back(shaped.edges[at].offset);
            if (at > 0) {
                EXPECT_GT(shaped.edges[at].pen, shaped.edges[at - 1].pen) << text << " at " << at;
            }
        }
        EXPECT_DOUBLE_EQ(shaped.edges.back().pen, shaped.advance) << text;
        return offsets;
    };
    EXPECT_EQ(pens("AVo", false, 0), (std::vector<std::size_t>{0, 1, 2, 3}));
    // Lam and alef are one glyph, a ligature, which hides the edge between them.
    EXPECT_EQ(pens("\u0633\u0644\u0627\u0645", true, ARABIC), (std::vector<std::size_t>{0, 2, 6, 8}));
    EXPECT_EQ(pens("e\u0301x", false, 0), (std::vector<std::size_t>{0, 3, 4})); // an accent joins its letter
    // Characters that no face has, each a replacement glyph, inside a right-to-left word: one edge apart from the next.
    EXPECT_EQ(pens("\u05E9\U000F0000\U000F0001\u05E9", true, 'H' << 24 | 'e' << 16 | 'b' << 8 | 'r'),
              (std::vector<std::size_t>{0, 2, 6, 10, 12}));

    // Two bytes of a character cut short are one replacement glyph, as they are one letter to layout and the caret.
    EXPECT_EQ(pens("a\xE2\x82"
                   "b",
                   false, 0),
              (std::vector<std::size_t>{0, 1, 3, 4}));
    EXPECT_EQ(shape("a\xE2\x82"
                    "b")
                  .glyphs.size(),
              3U);
}

// A run of one character to a cluster inside a line counts its glyphs' characters and its edges from its own start,
// in either direction, whatever comes before it.
TEST_F(Shaping, ARunInsideALineCountsFromItsOwnStart)
{
    struct Case {
        std::string_view line;
        TextSpan run;
    };
    const Case cases[]{
        {"abc 1234 xyz", {4, 8}},
        {"Score: 99", {7, 9}},
        {"مرحبا 1234 بال", {11, 15}},
        {"مرحبا 1234", {11, 15, true, ARABIC}},
    };
    for (const auto& [line, run] : cases) {
        const auto& shaped = fonts.shape(line, run, Font::Sans);
        const std::size_t count = run.end - run.begin;
        ASSERT_EQ(shaped.edges.size(), count + 1) << line;
        std::set<std::size_t> characters;
        for (const auto& placed : shaped.glyphs) {
            ASSERT_LT(placed.character, count) << line;
            characters.insert(placed.character);
            const double pen = run.rightToLeft ? shaped.advance - (placed.pen + placed.advance) : placed.pen;
            EXPECT_EQ(shaped.edges[placed.character].offset, placed.character) << line;
            EXPECT_NEAR(shaped.edges[placed.character].pen, pen, 1e-9) << line;
        }
        EXPECT_EQ(characters.size(), count) << line;
        EXPECT_DOUBLE_EQ(shaped.edges.back().pen, shaped.advance) << line;
    }
}

TEST_F(Shaping, TheWordsAfterAPictureKeepAFaceThatHasThem)
{
    for (const std::string_view line : {"Pat नमस्ते 😀 हिंदी", "Pat สวัสดี 😀 ครับ", "Pat שלום 😀 חברים",
                                        "Pat مرحبا 😀 مرحبا بكم", "Pat 你好😀你好 ok", "Pat Xin chào 👋 Việt Nam"}) {
        const auto glyphs = glyphsOfLine(line);
        EXPECT_TRUE(std::ranges::none_of(glyphs, [](const auto& placed) { return placed.glyph == 0; })) << line;
    }
}

// Each script from a face made for it, in both weights: not from a face that covers many scripts and stacks their
// marks badly, nor as replacement characters.
TEST_F(Shaping, ScriptsWithoutAFaceOfTheirOwnAmongTheAskedOnesFindOne)
{
    for (const auto& [word, family] :
         {std::pair{"ເພື່ອນ", "Lao"}, {"សួស្តី", "Khmer"}, {"မင်္ဂလာပါ", "Myanmar"}, {"ሰላም", "Ethiopic"}}) {
        for (const Font font : {Font::Sans, Font::SansBold}) {
            const auto& shaped = shape(word, font);
            ASSERT_FALSE(shaped.glyphs.empty()) << word;
            EXPECT_TRUE(std::ranges::none_of(shaped.glyphs, [](const auto& placed) { return placed.glyph == 0; }));
            const auto faces = facesOf(word, font);
            ASSERT_EQ(faces.size(), 1U) << word;
            EXPECT_NE(faces.begin()->find(family), std::string::npos) << *faces.begin();
            EXPECT_EQ(faces.begin()->find("Bold") != std::string::npos, font == Font::SansBold) << *faces.begin();
        }
    }
}

// Where the face asked for lacks a few of a script's letters, the whole run goes to the first face that has them
// all, also across a picture; the letters after the run keep the face asked for.
TEST_F(Shaping, ARunOfOneScriptKeepsToOneFace)
{
    const std::string_view line = "Xin chào 👋 Việt Nam";
    std::set<std::string> faces;
    for (const auto& placed : glyphsOfLine(line)) {
        if (!placed.face->isColored())
            faces.insert(placed.face->path());
    }
    EXPECT_EQ(faces.size(), 1U);
    EXPECT_NE(faces, facesOf("Xin chào"));
    EXPECT_EQ(facesOf("Việt Nam"), faces);
}

// A letter that carries a mark that no face has keeps the letter and the marks that its face has, in place of one
// replacement character for all.
TEST_F(Shaping, AMarkThatNoFaceHasLeavesTheRestOfItsCluster)
{
    const std::string flood = "x\u0301\u1DFA\u0308\u0301";
    const auto& shaped = shape(flood);
    EXPECT_TRUE(std::ranges::none_of(shaped.glyphs, [](const auto& placed) { return placed.glyph == 0; }));
    const std::vector<host::Fonts::Placed> glyphs = shaped.glyphs;
    const auto has = [&](char32_t mark) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(glyphs.at(0).face->shaper(), mark, &glyph) != 0;
    };
    EXPECT_EQ(glyphs.size(), 1 + 2 * std::size_t{has(0x301)} + std::size_t{has(0x308)});
    EXPECT_EQ(glyphs.front().glyph, shape("x").glyphs.at(0).glyph);
    EXPECT_EQ(glyphs.front().face, shape("x").glyphs.at(0).face);
}

// A picture that carries a mark that the colour face lacks is still drawn from it, without the mark, rather than
// as a plain outline or a replacement character.
TEST_F(Shaping, APictureCarryingAMarkStaysAPicture)
{
    for (const std::string_view picture : {"😀", "👍🏽", "🇯🇵", "1️⃣"}) {
        const auto plain = glyphsOfLine(picture);
        ASSERT_EQ(plain.size(), 1U) << picture;
        for (const std::string_view mark : {"\u0301", "\u0308\u0323"}) {
            const std::string line = std::string(picture) + std::string(mark) + " ok";
            const auto glyphs = glyphsOfLine(line);
            ASSERT_EQ(glyphs.size(), 4U) << line;
            EXPECT_TRUE(glyphs[0].face->isColored()) << line;
            EXPECT_EQ(glyphs[0].glyph, plain[0].glyph) << line;
        }
    }
}

// A joiner or a soft hyphen before a letter of another script is merged with the letter in shaping: the letter is
// still judged by its own glyph, and set in a face that has it.
TEST_F(Shaping, ALetterAfterAJoinerOrAHyphenFindsAFaceThatHasIt)
{
    for (const std::string_view line : {"a\u200Cب", "a\u200Dب", "a\u00ADب", "ok\u00ADשלום", "x\u200Cሰላም"}) {
        const auto glyphs = glyphsOfLine(line);
        EXPECT_TRUE(std::ranges::none_of(glyphs, [](const auto& placed) { return placed.glyph == 0; })) << line;
    }
}

// Han beside kana is set in its Japanese forms, beside hangul in its Korean ones, else in Chinese ones; the line
// around the run decides where the run holds Han alone.
TEST_F(Shaping, HanTakesTheFormsOfTheLanguageAroundIt)
{
    const auto glyphOfFirst = [&](std::string_view line) {
        const auto runs = segmenter.visualRuns(line);
        const auto& shaped = fonts.shape(line, runs.at(0), Font::Sans);
        EXPECT_NE(shaped.glyphs.at(0).glyph, 0U) << line;
        return std::pair{shaped.glyphs.at(0).face, shaped.glyphs.at(0).glyph};
    };
    for (const std::string_view han : {"皆", "始"}) {
        const std::string text(han);
        const auto chinese = glyphOfFirst(text + "好");
        const auto japanese = glyphOfFirst(text + "さん");
        const auto korean = glyphOfFirst(text + " 안녕");
        EXPECT_NE(japanese, chinese) << han;
        EXPECT_NE(korean, chinese) << han;
        EXPECT_NE(korean, japanese) << han;
        EXPECT_EQ(glyphOfFirst(text + "です"), japanese) << han;
        EXPECT_EQ(glyphOfFirst(text + "好"), chinese) << han;
    }
}

// Shaping keeps its room from run to run: a run comes out as it does from fonts that have shaped nothing before it,
// after a run too long for the room to be kept, after one that shapes replacement characters inside it, long or
// short, and in a line around it that is not ASCII.
TEST(ShapingRoom, ARunComesOutAsFromFreshFonts)
{
    std::string unknown; // a long run of private characters that no face has, shaped as replacement characters
    for (int count = 0; count < 1200; ++count)
        unknown += "\U000F0000";
    const std::string lines[]{std::string(3000, '7') + " Score",
                              "1234",
                              "\U000F0000x 12",
                              "AV 99",
                              unknown + " 5",
                              "مرحبا 42 بالعالم",
                              "42",
                              "a\tb"};
    const auto described = [](const host::Fonts::Shaped& shaped) {
        std::ostringstream text;
        text << std::hexfloat << shaped.advance << ':';
        for (const auto& placed : shaped.glyphs)
            text << placed.face->path() << ' ' << placed.glyph << ' ' << placed.x << ' ' << placed.y << ' '
                 << placed.character << ' ' << placed.pen << ' ' << placed.advance << ';';
        for (const ClusterEdge& edge : shaped.edges)
            text << edge.offset << '@' << edge.pen << ';';
        return text.str();
    };
    host::Fonts kept;
    for (const std::string& line : lines) {
        for (const TextSpan& run : {TextSpan{0, line.size()}, TextSpan{std::min<std::size_t>(line.size(), 11),
                                                                       std::min<std::size_t>(line.size(), 13)}}) {
            const std::string again = described(kept.shape(line, run, Font::SansBold));
            host::Fonts fresh;
            EXPECT_EQ(again, described(fresh.shape(line, run, Font::SansBold))) << line.substr(0, 20);
        }
    }
}

// A line of ASCII that begins as one shaped before is spliced from it, where HarfBuzz says that the two sides shape
// apart: it comes out as from fonts that have shaped nothing before it. Each line here follows one that it shares its
// start with: a score that counts past a carry, a name that grows a digit and loses it, a line that is typed and then
// mended in the middle, and letters that kern with whatever follows them. So does a run that says a script written
// right to left, which HarfBuzz shapes in that direction and turns back, so that its flags cannot tell of a kerning
// pair across the cut.
TEST(ShapingRoom, ALineThatBeginsAsAnotherComesOutAsFromFreshFonts)
{
    struct Lines {
        ScriptCode script;
        std::vector<std::string> lines;
    };
    const Lines sequences[]{
        {0,
         {"5098", "5099", "5100", "5101", "Player12", "Player13", "Player1", "AVA", "AVAV", "AV7", "To", "To.", "Tok",
          "Who has the rope", "Who has the rope?", "Who had the rope?", "-1.5", "-1.57", "-1/5"}},
        {ARABIC, {"AA1", "AAV"}},
    };
    const auto described = [](const host::Fonts::Shaped& shaped) {
        std::ostringstream text;
        text << std::hexfloat << shaped.advance << ':';
        for (const auto& placed : shaped.glyphs)
            text << placed.glyph << ' ' << placed.x << ' ' << placed.y << ' ' << placed.character << ' ' << placed.pen
                 << ' ' << placed.advance << ';';
        for (const ClusterEdge& edge : shaped.edges)
            text << edge.offset << '@' << edge.pen << ';';
        return text.str();
    };
    for (const Font font : {Font::Sans, Font::ArialBold, Font::Arial}) {
        for (const Lines& sequence : sequences) {
            host::Fonts kept;
            for (const std::string& line : sequence.lines) {
                const TextSpan run{0, line.size(), false, sequence.script};
                const std::string again = described(kept.shape(line, run, font));
                host::Fonts fresh;
                EXPECT_EQ(again, described(fresh.shape(line, run, font))) << line;
            }
        }
    }
}

// Each stack of fonts keeps a font configuration of its own: ending one leaves the others able to find and open
// faces that they have not opened yet.
TEST(FontStacks, OneEndsWhileAnotherWorks)
{
    auto first = std::make_unique<host::Fonts>();
    host::Fonts second;
    const auto drawsAll = [](host::Fonts& fonts, std::string_view text) {
        const auto& shaped = fonts.shape(text, {0, text.size()}, Font::Sans);
        return !shaped.glyphs.empty() &&
               std::ranges::none_of(shaped.glyphs, [](const auto& placed) { return placed.glyph == 0; });
    };
    EXPECT_TRUE(drawsAll(*first, "नमस्ते"));
    EXPECT_TRUE(drawsAll(second, "שלום"));
    first.reset();
    EXPECT_TRUE(drawsAll(second, "សួស្តី"));
    EXPECT_TRUE(drawsAll(second, "你好"));
    host::Fonts third;
    EXPECT_TRUE(drawsAll(third, "ሰላም"));
    EXPECT_TRUE(drawsAll(second, "ሰላም"));
}

// A frame that uses more than the least budget is kept whole, so that drawing it again makes nothing anew.
TEST(GlyphCache, KeepsAsMuchAsAFrameUses)
{
    constexpr int ENTRIES = 64;
    host::BitmapCache<int> cache(1024, host::BitmapCache<int>::Budget::GrowsWithFrames);
    int made = 0;
    const auto frame = [&] {
        for (int key = 0; key < ENTRIES; ++key)
            cache.get(key, [&] { return ++made, host::Bitmap(16, 16); });
        cache.endFrame();
    };
    frame();
    EXPECT_EQ(made, ENTRIES);
    frame();
    frame();
    EXPECT_EQ(made, ENTRIES);

    // What later frames no longer use is let go.
    for (int key = ENTRIES; key < 4 * ENTRIES; ++key) {
        cache.get(key, [] { return host::Bitmap(16, 16); });
        cache.endFrame();
    }
    EXPECT_EQ(cache.find(0), nullptr);
}

} // namespace
} // namespace quelmar::test
