#include "sdl/Shaper.h"

#include "platform/runtime/Error.h"
#include "platform/text/Utf8.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace quelmar::host {
namespace {

constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t TEXT_PRESENTATION = 0xFE0E;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;
// Below this no character joins the next into one cluster, nor shows as a picture: the one pair that joins, a CR
// before a LF, has become two blanks by the time a run is shaped.
constexpr char32_t FIRST_BEYOND_ASCII = 0x80;

bool has(char32_t character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

// The starts of the grapheme clusters of the characters, and their end, found with the rules that `breaks` holds.
std::vector<std::size_t> clusterStarts(UBreakIterator* breaks, std::span<const char32_t> characters)
{
    const bool ascii =
        std::ranges::all_of(characters, [](char32_t character) { return character < FIRST_BEYOND_ASCII; });
    if (characters.size() <= 1 || ascii) {
        std::vector<std::size_t> starts(characters.size() + 1);
        std::iota(starts.begin(), starts.end(), 0);
        return starts;
    }
    std::u16string units;
    std::vector<std::size_t> characterAt; // of each unit
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const auto character = static_cast<UChar32>(characters[at]);
        characterAt.insert(characterAt.end(), U16_LENGTH(character), at);
        if (U16_LENGTH(character) == 1) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(character)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(character)));
        }
    }
    characterAt.push_back(characters.size());
    std::vector<std::size_t> starts{0};
    UErrorCode status = U_ZERO_ERROR;
    if (breaks)
        ubrk_setText(breaks, reinterpret_cast<const UChar*>(units.data()), static_cast<std::int32_t>(units.size()),
                     &status);
    if (!breaks || U_FAILURE(status)) {
        for (std::size_t at = 1; at <= characters.size(); ++at)
            starts.push_back(at);
        return starts;
    }
    for (std::int32_t next = ubrk_next(breaks); next != UBRK_DONE; next = ubrk_next(breaks))
        starts.push_back(characterAt[static_cast<std::size_t>(next)]);
    if (starts.back() != characters.size())
        starts.push_back(characters.size());
    return starts;
}

// Whether a grapheme cluster is shown as a colour picture: asked for with VS16, a keycap, a flag, a skin tone, a
// joined sequence of pictographs, or a character that is a picture unless VS15 asks for text.
bool isPicture(std::span<const char32_t> cluster)
{
    const char32_t first = cluster.front();
    if (cluster.size() == 1 && first < FIRST_BEYOND_ASCII)
        return false;
    const auto contains = [&](char32_t character) { return std::ranges::find(cluster, character) != cluster.end(); };
    if (contains(TEXT_PRESENTATION))
        return false;
    if (contains(EMOJI_PRESENTATION) || contains(KEYCAP) || has(first, UCHAR_REGIONAL_INDICATOR))
        return true;
    const bool pictograph = has(first, UCHAR_EXTENDED_PICTOGRAPHIC);
    if (pictograph && (contains(ZERO_WIDTH_JOINER) || std::ranges::any_of(cluster.subspan(1), [](char32_t next) {
                           return has(next, UCHAR_EMOJI_MODIFIER);
                       })))
        return true;
    return has(first, UCHAR_EMOJI_PRESENTATION);
}

// The script of the first character that has one of its own, for a run that does not say.
ScriptCode guessScript(std::span<const char32_t> characters)
{
    for (const char32_t character : characters) {
        if (character < FIRST_BEYOND_ASCII) {
            if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z'))
                return scriptCode("Latn");
            continue; // digits, blanks and signs are common to all scripts
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
        if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
            continue;
        if (const char* name = uscript_getShortName(script); name && std::char_traits<char>::length(name) == 4)
            return hb_script_from_string(name, 4);
    }
    return 0;
}

// Left out of the characters that a face must have: HarfBuzz removes them.
bool isIgnorable(char32_t character)
{
    return has(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Whether the face has a glyph for each character of the cluster but its combining marks. The keycap's mark is
// part of its picture, not one carried by it.
bool hasAllButMarks(Typeface& face, std::span<const char32_t> cluster)
{
    return std::ranges::all_of(cluster, [&](char32_t character) {
        hb_codepoint_t glyph = 0;
        const bool mark = character != KEYCAP && (U_GET_GC_MASK(static_cast<UChar32>(character)) & U_GC_M_MASK) != 0;
        return mark || isIgnorable(character) || hb_font_get_nominal_glyph(face.shaper(), character, &glyph) != 0;
    });
}

bool isSimpleScript(ScriptCode script)
{
    return script == 0 || script == scriptCode("Latn") || script == scriptCode("Grek") || script == scriptCode("Cyrl");
}

// Shapes the characters from `begin` to `end` into the buffer, which is made as new first, the rest as context. Where
// asked, HarfBuzz marks the glyphs whose shaping may depend on the text before their cluster.
void shapeInto(hb_buffer_t* buffer, Typeface& face, std::span<const char32_t> characters, std::size_t begin,
               std::size_t end, bool rightToLeft, ScriptCode script, std::string_view language,
               bool marksDependence = false)
{
    hb_buffer_reset(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
    flags |= begin == 0 ? HB_BUFFER_FLAG_BOT : 0;
    flags |= end == characters.size() ? HB_BUFFER_FLAG_EOT : 0;
    flags |= marksDependence ? HB_BUFFER_FLAG_PRODUCE_UNSAFE_TO_CONCAT : 0;
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != 0)
        hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    if (!language.empty())
        hb_buffer_set_language(buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    hb_buffer_guess_segment_properties(buffer);
    // Latin, Greek and Cyrillic keep their letters as they are and change only by kerning.
    static const hb_feature_t LETTERS_APART[]{{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
                                              {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U}};
    const bool apart = !face.isColored() && isSimpleScript(script);
    hb_shape(face.shaper(), buffer, apart ? LETTERS_APART : nullptr, apart ? 2 : 0);
}

// What the buffer holds, its clusters counted from `begin`.
std::vector<PlainRuns::Glyph> plainGlyphsOf(hb_buffer_t* buffer, std::size_t begin)
{
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<PlainRuns::Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at) {
        glyphs.push_back({infos[at].codepoint, static_cast<std::uint32_t>(infos[at].cluster - begin),
                          positions[at].x_advance, positions[at].x_offset, positions[at].y_offset,
                          (hb_glyph_info_get_glyph_flags(&infos[at]) & HB_GLYPH_FLAG_UNSAFE_TO_CONCAT) != 0});
    }
    return glyphs;
}

// What sets kept lines apart besides their characters: the face, the script and the language.
std::string lineKindOf(const Typeface& face, ScriptCode script, std::string_view language)
{
    std::string kind;
    const auto append = [&kind](const auto& value) {
        kind.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(&face);
    append(script);
    kind.append(language);
    kind.push_back('\0');
    return kind;
}

std::vector<FaceGlyph> shapeWith(hb_buffer_t* buffer, Typeface& face, const Characters& characters, std::size_t begin,
                                 std::size_t end, bool rightToLeft, ScriptCode script, std::string_view language)
{
    shapeInto(buffer, face, characters.all, begin, end, rightToLeft, script, language);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<FaceGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at) {
        glyphs.push_back({infos[at].codepoint, infos[at].cluster, static_cast<double>(positions[at].x_advance),
                          static_cast<double>(positions[at].x_offset), static_cast<double>(positions[at].y_offset)});
    }
    return glyphs;
}

// Which of a stretch's grapheme clusters a face has every glyph for. The starts of its clusters count from the run's
// start, which lies at `characters.begin` among those that the glyphs count from. A glyph stands for the characters
// from its own up to the next glyph's, since HarfBuzz merges a joiner or a hyphen with the letter after it, and a
// joiner before a picture with the letter before it; where a glyph that the face lacks stands for several clusters,
// those of them are lacking whose characters the face has no glyph for.
std::vector<bool> coverageOf(Typeface& face, const std::vector<FaceGlyph>& glyphs, std::span<const std::size_t> starts,
                             const Characters& characters)
{
    std::vector<std::size_t> glyphStarts;
    std::vector<std::size_t> missing; // the starts of the glyphs that the face lacks
    for (const FaceGlyph& output : glyphs) {
        glyphStarts.push_back(output.character - characters.begin);
        if (output.glyph == 0)
            missing.push_back(glyphStarts.back());
    }
    std::ranges::sort(glyphStarts);
    std::ranges::sort(missing);
    missing.erase(std::ranges::unique(missing).begin(), missing.end());
    const std::span<const char32_t> run = characters.run();
    const auto lacksCharacters = [&](std::size_t cluster) {
        return std::ranges::any_of(
            run.subspan(starts[cluster], starts[cluster + 1] - starts[cluster]), [&](char32_t character) {
                hb_codepoint_t glyph = 0;
                return !isIgnorable(character) && hb_font_get_nominal_glyph(face.shaper(), character, &glyph) == 0;
            });
    };
    std::vector<bool> covered(starts.size() - 1, true);
    for (const std::size_t start : missing) {
        const auto next = std::ranges::upper_bound(glyphStarts, start);
        const std::size_t end = next == glyphStarts.end() ? starts.back() : *next;
        const auto within = std::ranges::upper_bound(starts, start) - starts.begin() - 1;
        const auto first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(within, 0));
        std::size_t last = first;
        while (last + 1 < covered.size() && starts[last + 1] < end)
            ++last;
        bool judged = false;
        for (std::size_t cluster = first; cluster <= last && first != last; ++cluster) {
            if (lacksCharacters(cluster)) {
                covered[cluster] = false;
                judged = true;
            }
        }
        for (std::size_t cluster = first; cluster <= last && !judged; ++cluster)
            covered[cluster] = false;
    }
    return covered;
}

// The characters that a face must have for the clusters to be set in it.
std::vector<char32_t> neededCharacters(std::span<const char32_t> characters)
{
    std::vector<char32_t> needed;
    std::ranges::copy_if(characters, std::back_inserter(needed),
                         [](char32_t character) { return !isIgnorable(character); });
    return needed;
}

// The language that HarfBuzz is told: only the faces of Han, kana and hangul draw their letters in the forms of
// one language or another.
std::string_view readingOf(ScriptCode script, std::string_view han)
{
    const bool eastAsian = script == scriptCode("Hani") || script == scriptCode("Hira") ||
                           script == scriptCode("Kana") || script == scriptCode("Hrkt") || script == scriptCode("Hang");
    return eastAsian ? languageOf(script, han) : std::string_view();
}

} // namespace

std::string_view languageOf(ScriptCode script, std::string_view han)
{
    struct Written {
        ScriptCode script;
        std::string_view language;
    };
    // Where the system looks for the faces of a script by the language that it is written in.
    static constexpr Written WRITTEN[]{
        {scriptCode("Hira"), "ja"}, {scriptCode("Kana"), "ja"}, {scriptCode("Hrkt"), "ja"}, {scriptCode("Hang"), "ko"},
        {scriptCode("Arab"), "ar"}, {scriptCode("Hebr"), "he"}, {scriptCode("Deva"), "hi"}, {scriptCode("Beng"), "bn"},
        {scriptCode("Guru"), "pa"}, {scriptCode("Gujr"), "gu"}, {scriptCode("Orya"), "or"}, {scriptCode("Taml"), "ta"},
        {scriptCode("Telu"), "te"}, {scriptCode("Knda"), "kn"}, {scriptCode("Mlym"), "ml"}, {scriptCode("Sinh"), "si"},
        {scriptCode("Thai"), "th"}, {scriptCode("Laoo"), "lo"}, {scriptCode("Khmr"), "km"}, {scriptCode("Mymr"), "my"},
        {scriptCode("Ethi"), "am"}, {scriptCode("Geor"), "ka"}, {scriptCode("Armn"), "hy"}, {scriptCode("Tibt"), "bo"},
    };
    if (script == scriptCode("Hani"))
        return han;
    const auto found = std::ranges::find(WRITTEN, script, &Written::script);
    return found == std::end(WRITTEN) ? std::string_view() : found->language;
}

Fonts::Shaper::Shaper(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft, ScriptCode script,
                      std::string_view han)
    : fonts(fonts),
      font(font),
      characters(characters),
      rightToLeft(rightToLeft),
      script(script),
      han(han),
      starts(clusterStarts(fonts.clusterRules(), characters.run()))
{
    for (std::size_t cluster = 0; cluster + 1 < starts.size(); ++cluster)
        pictures.push_back(isPicture(clusters(cluster, cluster + 1)));
}

// Looked up once some cluster needs it, since most runs keep to the face asked for throughout.
ScriptCode Fonts::Shaper::ownScriptOf(std::size_t cluster)
{
    if (ownScripts.empty()) {
        for (std::size_t each = 0; each + 1 < starts.size(); ++each)
            ownScripts.push_back(pictures[each] ? 0 : guessScript(clusters(each, each + 1)));
    }
    return ownScripts[cluster];
}

Fonts::Shaped Fonts::Shaper::shape()
{
    std::vector<Segment> segments;
    for (const Stretch& stretch : stretches())
        choose(stretch, segments);
    if (rightToLeft)
        std::ranges::reverse(segments);
    Shaped shaped;
    shaped.glyphs.reserve(characters.end - characters.begin); // a glyph a character, as a rule
    double pen = 0;
    for (const Segment& segment : segments)
        place(segment, shaped, pen);
    shaped.advance = pen;
    return shaped;
}

// A run of ASCII is one stretch of clusters of a character each, none of them a picture, in the script that it says
// or else that of its first letter. Where the face asked for has a glyph for every character, the whole run is one
// segment in it, and is what this one shaping gives.
std::optional<Fonts::Shaped> Fonts::Shaper::shapePlain(Fonts& fonts, Font font, const Characters& characters,
                                                       bool rightToLeft, ScriptCode script, std::string_view han)
{
    const std::span<const char32_t> run = characters.run();
    if (!std::ranges::all_of(run, [](char32_t character) { return character < FIRST_BEYOND_ASCII; }))
        return std::nullopt;
    const ScriptCode stretchScript = script != 0 ? script : guessScript(run);
    const std::string_view language = readingOf(stretchScript, han);
    const Style& style = fonts.styleOf(font);
    Typeface& face = *style.face;
    hb_buffer_t* buffer = fonts.shapingBuffer();
    // A run that is a whole line may be spliced from one shaped before; a run inside a line is shaped with its context.
    // So is one in a script written right to left, which HarfBuzz shapes in that direction however the run goes: the
    // start of a piece shaped on its own is then the end of what it shaped, of which its flags tell nothing.
    std::vector<PlainRuns::Glyph> inLine;
    const std::vector<PlainRuns::Glyph>* glyphs = &inLine;
    const bool isWholeLine = characters.begin == 0 && characters.end == characters.all.size();
    if (isWholeLine && !rightToLeft && isSimpleScript(stretchScript)) {
        struct Whole {
            hb_buffer_t* buffer;
            Typeface& face;
            ScriptCode script;
            std::string_view language;
        };
        const Whole whole{buffer, face, stretchScript,
                          language}; // all that the handler holds, so that it allocates nothing
        glyphs = &fonts.plainRuns.glyphsOf(lineKindOf(face, stretchScript, language), run,
                                           [&whole](std::span<const char32_t> line) {
                                               shapeInto(whole.buffer, whole.face, line, 0, line.size(), false,
                                                         whole.script, whole.language, /*marksDependence=*/true);
                                               return plainGlyphsOf(whole.buffer, 0);
                                           });
    } else {
        shapeInto(buffer, face, characters.all, characters.begin, characters.end, rightToLeft, stretchScript, language);
        inLine = plainGlyphsOf(buffer, characters.begin);
    }
    if (std::ranges::any_of(*glyphs, [](const PlainRuns::Glyph& glyph) { return glyph.glyph == 0; }))
        return std::nullopt;
    Shaped shaped;
    shaped.glyphs.reserve(glyphs->size());
    const double scale = style.em / face.unitsPerEm();
    double pen = 0;
    for (const PlainRuns::Glyph& glyph : *glyphs) {
        const double advance = static_cast<double>(glyph.advance) * scale;
        shaped.glyphs.push_back({&face, glyph.glyph, pen + static_cast<double>(glyph.x) * scale,
                                 static_cast<double>(glyph.y) * scale, glyph.character, pen, advance});
        pen += advance;
    }
    shaped.advance = pen;
    return shaped;
}

// The run as one stretch where it says its script; else cut where the script changes, with the clusters that have
// none joining the stretch before them, or at the start the first.
std::vector<Fonts::Shaper::Stretch> Fonts::Shaper::stretches()
{
    const std::size_t count = starts.size() - 1;
    if (script != 0 || count == 0)
        return {{script, 0, count}};
    std::vector<Stretch> cut;
    for (std::size_t cluster = 0; cluster < count; ++cluster) {
        const ScriptCode own = ownScriptOf(cluster);
        if (cut.empty())
            cut.push_back({own, cluster, cluster + 1});
        else if (own == 0 || own == cut.back().script)
            ++cut.back().endCluster;
        else if (cut.back().script == 0)
            cut.back() = {own, cut.back().firstCluster, cluster + 1};
        else
            cut.push_back({own, cluster, cluster + 1});
    }
    return cut;
}

void Fonts::Shaper::choose(const Stretch& stretch, std::vector<Segment>& segments)
{
    Typeface* whole = stretchFace(stretch);
    for (std::size_t cluster = stretch.firstCluster; cluster < stretch.endCluster; ++cluster) {
        bool lacksMarks = false;
        Typeface* face = whole;
        if (pictures[cluster] || !face || !covers(*face, stretch, cluster))
            face = clusterFace(stretch, cluster, lacksMarks);
        const ScriptCode pieceScript = pictures[cluster] ? 0 : stretch.script;
        Segment* last = segments.empty() ? nullptr : &segments.back();
        if (last && last->face == face && last->script == pieceScript && last->lacksMarks == lacksMarks &&
            last->endCluster == cluster)
            ++last->endCluster;
        else
            segments.push_back({face, pieceScript, cluster, cluster + 1, lacksMarks});
    }
}

// The face asked for where it has every letter of the stretch, else the first face found that has them all. The
// pictures, blanks, digits and signs among them need not be in it.
Typeface* Fonts::Shaper::stretchFace(const Stretch& stretch)
{
    Typeface& asked = *fonts.styleOf(font).face;
    bool askedHasEvery = true;
    for (std::size_t cluster = stretch.firstCluster; cluster < stretch.endCluster && askedHasEvery; ++cluster)
        askedHasEvery = pictures[cluster] || covers(asked, stretch, cluster);
    if (askedHasEvery)
        return &asked;
    std::vector<char32_t> letters;
    bool askedHasAll = true;
    for (std::size_t cluster = stretch.firstCluster; cluster < stretch.endCluster; ++cluster) {
        if (ownScriptOf(cluster) == 0)
            continue;
        askedHasAll = askedHasAll && covers(asked, stretch, cluster);
        const auto needed = neededCharacters(clusters(cluster, cluster + 1));
        letters.insert(letters.end(), needed.begin(), needed.end());
    }
    if (askedHasAll)
        return &asked;
    Typeface* face = found(letters, stretch.script);
    if (!face)
        return nullptr;
    for (std::size_t cluster = stretch.firstCluster; cluster < stretch.endCluster; ++cluster) {
        if (ownScriptOf(cluster) != 0 && !covers(*face, stretch, cluster))
            return nullptr;
    }
    return face;
}

// A picture from the colour face where it has it; else the face asked for, or the first found, that has the whole
// cluster; else one that has its first letter, without the marks that it lacks.
Typeface* Fonts::Shaper::clusterFace(const Stretch& stretch, std::size_t cluster, bool& lacksMarks)
{
    const auto has = [&](Typeface* face) {
        if (!face)
            return false;
        const auto& glyphs = shapeOnce(*face, cluster, cluster + 1, pictures[cluster] ? 0 : stretch.script);
        return std::ranges::none_of(glyphs, [](const FaceGlyph& glyph) { return glyph.glyph == 0; });
    };
    const std::span<const char32_t> whole = clusters(cluster, cluster + 1);
    if (pictures[cluster]) {
        Typeface* colored = &fonts.shelf.get(PICTURES, false);
        if (covers(*colored, stretch, cluster))
            return colored;
        // A mark after a picture that the colour face has leaves it a picture, without the mark.
        if (hasAllButMarks(*colored, whole)) {
            lacksMarks = true;
            return colored;
        }
    }
    Typeface* asked = fonts.styleOf(font).face;
    if (covers(*asked, stretch, cluster))
        return asked;
    const ScriptCode own = ownScriptOf(cluster) != 0 ? ownScriptOf(cluster) : stretch.script;
    if (Typeface* face = found(neededCharacters(whole), own); has(face))
        return face;
    const auto base = std::ranges::find_if(whole, [](char32_t character) { return !isIgnorable(character); });
    if (base == whole.end())
        return nullptr;
    const auto hasBase = [&](Typeface* face) {
        hb_codepoint_t glyph = 0;
        return face && hb_font_get_nominal_glyph(face->shaper(), *base, &glyph) != 0;
    };
    lacksMarks = true;
    if (hasBase(asked))
        return asked;
    Typeface* face = found(std::span(&*base, 1), own);
    return hasBase(face) ? face : nullptr;
}

// The installed face that has the characters and is made for the script, in the weight of the font.
Typeface* Fonts::Shaper::found(std::span<const char32_t> characters, ScriptCode wanted)
{
    const bool bold = isBold(font);
    const FontFile* file = fonts.shelf.finder().find(characters, wanted, languageOf(wanted, han), bold);
    if (!file)
        return nullptr;
    try {
        return &fonts.shelf.get(*file, bold);
    } catch (const Error&) {
        return nullptr; // listed, but not a face that can be opened
    }
}

bool Fonts::Shaper::covers(Typeface& face, const Stretch& stretch, std::size_t cluster)
{
    auto known = coverage.find({&face, stretch.firstCluster});
    if (known == coverage.end()) {
        const auto& glyphs = shapeOnce(face, stretch.firstCluster, stretch.endCluster, stretch.script);
        const std::span<const std::size_t> stretchStarts =
            std::span(starts).subspan(stretch.firstCluster, stretch.endCluster - stretch.firstCluster + 1);
        known =
            coverage
                .emplace(std::pair{&face, stretch.firstCluster}, coverageOf(face, glyphs, stretchStarts, characters))
                .first;
    }
    return known->second[cluster - stretch.firstCluster];
}

// Clusters that no face has are shown as replacement characters, one for each, in the run's direction, so that each
// stands where its cluster does.
void Fonts::Shaper::place(const Segment& segment, Shaped& shaped, double& pen)
{
    if (!segment.face) {
        const std::vector<char32_t>& characters = this->characters.all;
        if (std::all_of(characters.begin() + static_cast<std::ptrdiff_t>(characterAt(segment.firstCluster)),
                        characters.begin() + static_cast<std::ptrdiff_t>(characterAt(segment.endCluster)),
                        [](char32_t character) { return character == utf8::REPLACEMENT; }))
            return; // not even the replacement character is installed
        std::string replacements;
        for (std::size_t cluster = segment.firstCluster; cluster < segment.endCluster; ++cluster)
            replacements += "\uFFFD";
        const Shaped& unknown = fonts.shape(replacements, {0, replacements.size(), rightToLeft, 0}, font);
        for (Placed placed : unknown.glyphs) {
            placed.x += pen;
            placed.pen += pen;
            placed.character = starts[segment.firstCluster + placed.character];
            shaped.glyphs.push_back(placed);
        }
        pen += unknown.advance;
        return;
    }
    const double scale = fonts.styleOf(font).em / segment.face->unitsPerEm();
    const auto& glyphs = shapeOnce(*segment.face, segment.firstCluster, segment.endCluster, segment.script);
    for (const FaceGlyph& output : glyphs) {
        if (segment.lacksMarks && output.glyph == 0)
            continue;
        shaped.glyphs.push_back({segment.face, output.glyph, pen + output.x * scale, output.y * scale,
                                 output.character - characters.begin, pen, output.advance * scale});
        pen += output.advance * scale;
    }
}

const std::vector<FaceGlyph>& Fonts::Shaper::shapeOnce(Typeface& face, std::size_t firstCluster, std::size_t endCluster,
                                                       ScriptCode pieceScript)
{
    const ShapingKey key{&face, firstCluster, endCluster, pieceScript};
    auto known = shapings.find(key);
    if (known == shapings.end())
        known =
            shapings
                .emplace(key, shapeWith(fonts.shapingBuffer(), face, characters, characterAt(firstCluster),
                                        characterAt(endCluster), rightToLeft, pieceScript, readingOf(pieceScript, han)))
                .first;
    return known->second;
}

void Fonts::DestroyBuffer::operator()(hb_buffer_t* buffer) const
{
    hb_buffer_destroy(buffer);
}

hb_buffer_t* Fonts::shapingBuffer()
{
    if (!shapingRoom)
        shapingRoom.reset(hb_buffer_create());
    return shapingRoom.get();
}

void Fonts::CloseBreaks::operator()(UBreakIterator* breaks) const
{
    ubrk_close(breaks);
}

// Opened once, since opening the rules costs far more than shaping a word.
UBreakIterator* Fonts::clusterRules()
{
    if (!clusterBreaks) {
        UErrorCode status = U_ZERO_ERROR;
        clusterBreaks.reset(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (U_FAILURE(status))
            clusterBreaks.reset();
    }
    return clusterBreaks.get();
}

} // namespace quelmar::host
