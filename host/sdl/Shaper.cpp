#include "sdl/Shaper.h"

#include "platform/text/Utf8.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace quelmar::host {
namespace {

constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t TEXT_PRESENTATION = 0xFE0E;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;

bool has(char32_t character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

// The starts of the grapheme clusters of the characters, and their end, found with the rules that `breaks` holds.
std::vector<std::size_t> clusterStarts(UBreakIterator* breaks, std::span<const char32_t> characters)
{
    if (characters.size() <= 1)
        return characters.empty() ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, 1};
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
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
        if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
            continue;
        if (const char* name = uscript_getShortName(script); name && std::char_traits<char>::length(name) == 4)
            return hb_script_from_string(name, 4);
    }
    return 0;
}

bool isSimpleScript(ScriptCode script)
{
    return script == 0 || script == scriptCode("Latn") || script == scriptCode("Grek") || script == scriptCode("Cyrl");
}

std::vector<FaceGlyph> shapeWith(Typeface& face, const Characters& characters, std::size_t begin, std::size_t end,
                                 bool rightToLeft, ScriptCode script)
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.all.data()),
                        static_cast<int>(characters.all.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
    flags |= begin == 0 ? HB_BUFFER_FLAG_BOT : 0;
    flags |= end == characters.all.size() ? HB_BUFFER_FLAG_EOT : 0;
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != 0)
        hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    hb_buffer_guess_segment_properties(buffer);
    // Latin, Greek and Cyrillic keep their letters as they are and change only by kerning.
    static const hb_feature_t LETTERS_APART[]{{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U},
                                              {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0U}};
    const bool apart = !face.isColored() && isSimpleScript(script);
    hb_shape(face.shaper(), buffer, apart ? LETTERS_APART : nullptr, apart ? 2 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<FaceGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at) {
        glyphs.push_back({infos[at].codepoint, infos[at].cluster, static_cast<double>(positions[at].x_advance),
                          static_cast<double>(positions[at].x_offset), static_cast<double>(positions[at].y_offset)});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Which of a piece's grapheme clusters a face has every glyph for.
std::vector<bool> coverageOf(const std::vector<FaceGlyph>& glyphs, const std::vector<std::size_t>& starts,
                             std::size_t offset)
{
    std::vector<bool> covered(starts.size() - 1, true);
    for (const FaceGlyph& output : glyphs) {
        if (output.glyph != 0)
            continue;
        const auto cluster = std::ranges::upper_bound(starts, output.character - offset) - starts.begin() - 1;
        if (cluster >= 0 && static_cast<std::size_t>(cluster) < covered.size())
            covered[static_cast<std::size_t>(cluster)] = false;
    }
    return covered;
}

} // namespace

Fonts::Shaper::Shaper(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft, ScriptCode script)
    : fonts(fonts),
      font(font),
      characters(characters),
      rightToLeft(rightToLeft),
      script(script),
      starts(clusterStarts(fonts.clusterRules(), characters.run()))
{
}

Fonts::Shaped Fonts::Shaper::shape()
{
    std::vector<Segment> segments;
    for (std::size_t cluster = 0; cluster + 1 < starts.size();) {
        const bool pictures = isPicture(clusters(cluster, cluster + 1));
        std::size_t end = cluster + 1;
        while (end + 1 < starts.size() && isPicture(clusters(end, end + 1)) == pictures)
            ++end;
        choose(cluster, end, pictures, segments);
        cluster = end;
    }
    if (rightToLeft)
        std::ranges::reverse(segments);
    Shaped shaped;
    double pen = 0;
    for (const Segment& segment : segments)
        place(segment, shaped, pen);
    shaped.advance = pen;
    return shaped;
}

std::vector<Fonts::Shaper::Candidate> Fonts::Shaper::candidates(bool pictures, ScriptCode wordScript)
{
    std::vector<Candidate> faces;
    const bool bold = isBold(font);
    if (pictures)
        faces.push_back({PICTURES, false});
    faces.push_back({{}, bold, fonts.styleOf(font).face});
    for (const bool ownScript : {true, false}) {
        for (const Fallback& fallback : FALLBACKS) {
            if ((fallback.script != 0 && fallback.script == wordScript) == ownScript)
                faces.push_back({fallback.families, bold && fallback.families != PICTURES});
        }
    }
    return faces;
}

Typeface* Fonts::Shaper::faceOf(Candidate& candidate)
{
    if (!candidate.face)
        candidate.face = &fonts.shelf.get(candidate.families, candidate.bold);
    return candidate.face;
}

// A word (with the blanks after it) keeps to one face where one has all of it, else each cluster goes to the first
// face that has it. A piece of pictures is one word, so that its sequences stay whole.
void Fonts::Shaper::choose(std::size_t firstCluster, std::size_t endCluster, bool pictures,
                           std::vector<Segment>& segments)
{
    const std::vector<std::size_t> pieceStarts(starts.begin() + static_cast<std::ptrdiff_t>(firstCluster),
                                               starts.begin() + static_cast<std::ptrdiff_t>(endCluster) + 1);
    std::map<Typeface*, std::vector<bool>> coverage; // of the clusters from `firstCluster`
    const auto covers = [&](Typeface* face, std::size_t cluster) {
        auto found = coverage.find(face);
        if (found == coverage.end()) {
            const auto& glyphs = shapeOnce(*face, firstCluster, endCluster, script);
            found = coverage.emplace(face, coverageOf(glyphs, pieceStarts, characterAt(firstCluster))).first;
        }
        return found->second[cluster - firstCluster];
    };
    const auto add = [&](Typeface* face, ScriptCode wordScript, std::size_t cluster) {
        Segment* last = segments.empty() ? nullptr : &segments.back();
        if (last && last->face == face && last->script == wordScript && last->endCluster == cluster)
            ++last->endCluster;
        else
            segments.push_back({face, wordScript, cluster, cluster + 1});
    };
    const auto isBlank = [&](std::size_t cluster) { return clusters(cluster, cluster + 1).front() == ' '; };
    for (std::size_t word = firstCluster; word < endCluster;) {
        std::size_t end = pictures ? endCluster : word + 1;
        while (end < endCluster && !(isBlank(end - 1) && !isBlank(end)))
            ++end;
        const ScriptCode wordScript = pictures ? 0 : script ? script : guessScript(clusters(word, end));
        std::vector<Candidate> faces = candidates(pictures, wordScript);
        const auto coversAll = [&](Candidate& candidate) {
            for (std::size_t cluster = word; cluster < end; ++cluster) {
                if (!covers(faceOf(candidate), cluster))
                    return false;
            }
            return true;
        };
        const auto whole = std::ranges::find_if(faces, coversAll);
        for (std::size_t cluster = word; cluster < end; ++cluster) {
            auto chosen = whole;
            if (chosen == faces.end())
                chosen = std::ranges::find_if(faces,
                                              [&](Candidate& candidate) { return covers(faceOf(candidate), cluster); });
            add(chosen == faces.end() ? nullptr : chosen->face, wordScript, cluster);
        }
        word = end;
    }
}

// Clusters that no face has are shown as replacement characters, one for each.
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
        const Shaped& unknown = fonts.shape(replacements, {0, replacements.size(), false, 0}, font);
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
        shaped.glyphs.push_back({segment.face, output.glyph, pen + output.x * scale, output.y * scale,
                                 output.character - characters.begin, pen, output.advance * scale});
        pen += output.advance * scale;
    }
}

const std::vector<FaceGlyph>& Fonts::Shaper::shapeOnce(Typeface& face, std::size_t firstCluster, std::size_t endCluster,
                                                       ScriptCode pieceScript)
{
    for (const Shaping& shaping : shapings) {
        if (shaping.face == &face && shaping.firstCluster == firstCluster && shaping.endCluster == endCluster &&
            shaping.script == pieceScript)
            return shaping.glyphs;
    }
    return shapings
        .emplace_back(
            &face, firstCluster, endCluster, pieceScript,
            shapeWith(face, characters, characterAt(firstCluster), characterAt(endCluster), rightToLeft, pieceScript))
        .glyphs;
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
