// Lines in every script that an installed face covers, alone and beside pictures, digits, Latin and right-to-left
// words: no letter that some face has may be drawn as a box or a replacement character, and each piece of a run
// must come out glyph for glyph as HarfBuzz shapes it in the face that was chosen.
#include "sdl/Fonts.h"
#include "sdl/Shaper.h"

#include "support/Play.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <iostream>
#include <map>

namespace quelmar::test {
namespace {

struct Sample {
    std::string_view script;
    std::string_view text;
};

constexpr Sample SAMPLES[]{
    {"Latin, Vietnamese", "Tiếng Việt có dấu: ế ệ ơ ư ắ ở"},
    {"Greek", "Καλημέρα κόσμε"},
    {"Cyrillic", "Привет, мир"},
    {"Arabic", "مرحبا بالعالم"},
    {"Hebrew", "שלום עולם"},
    {"Devanagari", "नमस्ते दुनिया"},
    {"Bengali", "নমস্কার বিশ্ব"},
    {"Tamil", "வணக்கம் உலகம்"},
    {"Telugu", "నమస్కారం ప్రపంచం"},
    {"Kannada", "ನಮಸ್ಕಾರ ಜಗತ್ತು"},
    {"Malayalam", "നമസ്കാരം ലോകം"},
    {"Gujarati", "નમસ્તે દુનિયા"},
    {"Gurmukhi", "ਸਤ ਸ੍ਰੀ ਅਕਾਲ"},
    {"Oriya", "ନମସ୍କାର ଦୁନିଆ"},
    {"Sinhala", "ආයුබෝවන් ලෝකය"},
    {"Thai", "สวัสดีครับ เพื่อน"},
    {"Lao", "ສະບາຍດີ ເພື່ອນ"},
    {"Khmer", "សួស្តី ពិភពលោក"},
    {"Myanmar", "မင်္ဂလာပါ ကမ္ဘာ"},
    {"Ethiopic", "ሰላም ለዓለም"},
    {"Georgian", "გამარჯობა მსოფლიო"},
    {"Armenian", "Բարեւ աշխարհ"},
    {"Han", "你好世界 皆始"},
    {"Japanese", "皆さん、始めましょう カタカナ"},
    {"Korean", "안녕하세요 世界 여러분"},
    {"emoji", "👨‍👩‍👧‍👦 🇯🇵 👍🏽 1️⃣ ❤️"},
};

// What stands before or after a sample, apart from it by a blank.
constexpr std::string_view CONTEXTS[]{"😀", "2024", "ok", "שלום"};

// What joins a word of Latin to a sample with no blank between them; shaping merges each with the letter after it.
constexpr std::string_view JOINERS[]{"\u200C", "\u200D", "\u00AD"};

std::vector<char32_t> decoded(std::string_view text)
{
    std::vector<char32_t> characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters.push_back(utf8::next(text, offset));
    return characters;
}

// Whether the part is drawn in colour: the samples' emoji are all out of the first plane or asked for with VS16.
bool isPicturePart(std::string_view part)
{
    return std::ranges::any_of(decoded(part),
                               [](char32_t character) { return character >= 0x1F000 || character == 0xFE0F; });
}

// The words of a text and the blanks between them.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text[begin] == ' ' ? begin + 1 : std::min(text.find(' ', begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return words;
}

// A line made of parts, each shaped alone by HarfBuzz for the comparison, the rest of the line as context.
struct Line {
    std::vector<std::string_view> parts;
    std::string text;
    std::string_view script;
    std::string_view context;
};

std::vector<Line> corpus()
{
    std::vector<Line> lines;
    for (const Sample& sample : SAMPLES) {
        const std::vector<std::string_view> words = wordsOf(sample.text);
        lines.push_back({words, {}, sample.script, "alone"});
        for (const std::string_view context : CONTEXTS) {
            Line before{{context, " "}, {}, sample.script, context};
            before.parts.insert(before.parts.end(), words.begin(), words.end());
            Line after{words, {}, sample.script, context};
            after.parts.insert(after.parts.end(), {" ", context});
            lines.push_back(std::move(before));
            lines.push_back(std::move(after));
        }
        for (const std::string_view joiner : JOINERS) {
            Line joined{{"ok", joiner}, {}, sample.script, "joined"};
            joined.parts.insert(joined.parts.end(), words.begin(), words.end());
            lines.push_back(std::move(joined));
        }
    }
    for (Line& line : lines) {
        for (const std::string_view part : line.parts)
            line.text += part;
    }
    return lines;
}

// Whether some installed face has the character, as the system's font configuration says.
class Installed {
public:
    Installed() : config(FcInitLoadConfigAndFonts()) {}
    ~Installed() { FcConfigDestroy(config); }

    bool has(char32_t character)
    {
        auto [known, added] = answers.try_emplace(character, false);
        if (!added)
            return known->second;
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, character);
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddCharSet(pattern, FC_CHARSET, characters);
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* fonts = FcFontList(config, pattern, objects);
        known->second = fonts && fonts->nfont > 0;
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        FcCharSetDestroy(characters);
        return known->second;
    }

private:
    FcConfig* config;
    std::map<char32_t, bool> answers;
};

bool isIgnorable(char32_t character)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isEastAsian(ScriptCode script)
{
    return script == host::scriptCode("Hani") || script == host::scriptCode("Hira") ||
           script == host::scriptCode("Kana") || script == host::scriptCode("Hang");
}

// HarfBuzz's own shaping of the characters from `begin` to `end` of the line, with the settings that text is
// drawn with: marks and joiners that show nothing removed, and Latin, Greek and Cyrillic without ligatures.
std::vector<hb_glyph_info_t> shapeAlone(const host::Typeface& face, const std::vector<char32_t>& line,
                                        std::size_t begin, std::size_t end, bool rightToLeft, ScriptCode script,
                                        std::string_view language, std::vector<hb_glyph_position_t>& positions)
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(line.data()), static_cast<int>(line.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
    flags |= begin == 0 ? HB_BUFFER_FLAG_BOT : 0;
    flags |= end == line.size() ? HB_BUFFER_FLAG_EOT : 0;
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != 0)
        hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    if (!language.empty())
        hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    hb_buffer_guess_segment_properties(buffer);
    const hb_feature_t apart[]{{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U}, {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U}};
    const bool simple = script == 0 || script == host::scriptCode("Latn") || script == host::scriptCode("Grek") ||
                        script == host::scriptCode("Cyrl");
    const bool withoutLigatures = !face.isColored() && simple;
    hb_shape(face.shaper(), buffer, withoutLigatures ? apart : nullptr, withoutLigatures ? 2 : 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<hb_glyph_info_t> glyphs(infos, infos + count);
    positions.assign(placed, placed + count);
    hb_buffer_destroy(buffer);
    return glyphs;
}

class ScriptCorpus : public testing::Test {
protected:
    // Checks one line drawn in the font, and counts its boxes.
    void check(const Line& line, Font font)
    {
        const std::vector<char32_t> characters = decoded(line.text);
        const bool allInstalled = std::ranges::all_of(
            characters, [&](char32_t character) { return isIgnorable(character) || installed.has(character); });
        for (const TextSpan& run : segmenter.visualRuns(line.text))
            checkRun(line, characters, run, font, allInstalled);
        ++lines;
    }

    void checkRun(const Line& line, const std::vector<char32_t>& characters, const TextSpan& run, Font font,
                  bool allInstalled)
    {
        const auto& shaped = fonts.shape(line.text, run, font);
        const std::vector<host::Fonts::Placed> glyphs = shaped.glyphs; // the next call reuses the room
        checkPens(line, glyphs, shaped.advance);
        for (const auto& placed : glyphs) {
            hb_codepoint_t replacement = 0;
            const bool isReplacement =
                hb_font_get_nominal_glyph(placed.face->shaper(), 0xFFFD, &replacement) && placed.glyph == replacement;
            if (allInstalled && (placed.glyph == 0 || isReplacement)) {
                ++boxes;
                ADD_FAILURE() << "a box in \"" << line.text << "\"";
            }
        }
        // The run's pieces: its parts within the line, in the order in which they are drawn.
        std::vector<std::pair<std::size_t, std::size_t>> pieces; // byte ranges
        std::size_t partStart = 0;
        for (const std::string_view part : line.parts) {
            const std::size_t begin = std::max(partStart, run.begin);
            const std::size_t end = std::min(partStart + part.size(), run.end);
            if (begin < end)
                pieces.emplace_back(begin, end);
            partStart += part.size();
        }
        if (run.rightToLeft)
            std::ranges::reverse(pieces);
        const auto holds = [&](char32_t from, char32_t to) {
            return std::ranges::any_of(characters,
                                       [&](char32_t character) { return character >= from && character < to; });
        };
        const std::string_view han = holds(0x3040, 0x3100) ? "ja" : holds(0xAC00, 0xD7B0) ? "ko" : "zh-cn";
        std::size_t next = 0;
        for (const auto& [begin, end] : pieces) {
            if (std::ranges::all_of(decoded(std::string_view(line.text).substr(begin, end - begin)), isIgnorable))
                continue; // shaping removes it
            ASSERT_LT(next, glyphs.size()) << line.text;
            const host::Typeface& face = *glyphs[next].face;
            const std::size_t first = decoded(std::string_view(line.text).substr(0, begin)).size();
            const std::size_t last = first + decoded(std::string_view(line.text).substr(begin, end - begin)).size();
            const bool picture = isPicturePart(std::string_view(line.text).substr(begin, end - begin));
            const ScriptCode script = picture ? 0 : run.script;
            std::vector<hb_glyph_position_t> positions;
            const auto own = shapeAlone(face, characters, first, last, run.rightToLeft, script,
                                        isEastAsian(script) ? host::languageOf(script, han) : "", positions);
            const double scale = emOf(font) / face.unitsPerEm();
            const std::size_t pieceStart = next;
            double pen = 0;
            for (std::size_t at = 0; at < own.size(); ++at, ++next) {
                ASSERT_LT(next, glyphs.size()) << line.text;
                const auto& placed = glyphs[next];
                EXPECT_EQ(placed.face, &face) << line.text;
                EXPECT_EQ(placed.glyph, own[at].codepoint) << line.text << " at glyph " << at;
                EXPECT_NEAR(placed.x - glyphs[pieceStart].x,
                            (pen + positions[at].x_offset - positions[0].x_offset) * scale, 1e-9)
                    << line.text << " at glyph " << at;
                EXPECT_NEAR(placed.y, positions[at].y_offset * scale, 1e-9) << line.text << " at glyph " << at;
                EXPECT_NEAR(placed.x - placed.pen, positions[at].x_offset * scale, 1e-9) << line.text;
                if (at + 1 < own.size()) { // the last is kerned with what follows the piece
                    EXPECT_NEAR(placed.advance, positions[at].x_advance * scale, 1e-9) << line.text << " at " << at;
                }
                pen += positions[at].x_advance;
            }
        }
        EXPECT_EQ(next, glyphs.size()) << line.text;
    }

    // Each glyph's pen is where the one before it ended, from the run's start to its advance.
    static void checkPens(const Line& line, const std::vector<host::Fonts::Placed>& glyphs, double advance)
    {
        double pen = 0;
        for (const auto& placed : glyphs) {
            EXPECT_NEAR(placed.pen, pen, 1e-9) << line.text;
            pen = placed.pen + placed.advance;
        }
        EXPECT_NEAR(advance, pen, 1e-9) << line.text;
    }

    // Ems in line heights, as the font's own face gives them for "x".
    double emOf(Font font)
    {
        const auto& x = fonts.shape("x", {0, 1}, font);
        const host::Typeface& face = *x.glyphs.at(0).face;
        std::vector<hb_glyph_position_t> positions;
        const std::vector<char32_t> line{U'x'};
        shapeAlone(face, line, 0, 1, false, 0, "", positions);
        return x.advance / positions.at(0).x_advance * face.unitsPerEm();
    }

    host::Fonts fonts;
    TextSegmenter segmenter;
    Installed installed;
    int lines = 0;
    int boxes = 0;
};

TEST_F(ScriptCorpus, EveryLetterThatAFaceHasIsDrawnAsHarfBuzzShapesItInTheChosenFace)
{
    std::set<std::string_view> scripts;
    std::set<std::string_view> contexts;
    for (const Line& line : corpus()) {
        for (const Font font : {Font::Sans, Font::SansBold, Font::Arial, Font::ArialBold, Font::Legacy})
            check(line, font);
        scripts.insert(line.script);
        contexts.insert(line.context);
    }
    EXPECT_EQ(boxes, 0);
    std::cout << lines << " lines in " << scripts.size() << " scripts and " << contexts.size()
              << " contexts, boxes: " << boxes << '\n';
}

} // namespace
} // namespace quelmar::test
