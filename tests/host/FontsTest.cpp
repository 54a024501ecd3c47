#include "sdl/Fonts.h"

#include "support/Play.h"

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

    host::Fonts fonts;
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
