#include "sdl/Fonts.h"

#include "platform/runtime/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <span>

namespace quelmar::host {
namespace {

constexpr ScriptCode scriptCode(const char (&tag)[5])
{
    return ScriptCode(static_cast<unsigned char>(tag[0])) << 24 | ScriptCode(static_cast<unsigned char>(tag[1])) << 16 |
           ScriptCode(static_cast<unsigned char>(tag[2])) << 8 | ScriptCode(static_cast<unsigned char>(tag[3]));
}

constexpr std::string_view SANS = "Source Sans Pro,Source Sans 3,PT Sans";
constexpr std::string_view ARIAL = "Liberation Sans,Arial";
constexpr std::string_view PICTURES = "Noto Color Emoji";

// Tried after the face asked for: first those of the run's own script, then the others in this order.
struct Fallback {
    std::string_view families;
    ScriptCode script = 0; // 0 for many scripts
};
constexpr Fallback FALLBACKS[]{
    {"DejaVu Sans"},
    {"Noto Sans CJK SC,Droid Sans Fallback"},
    {"Noto Sans Arabic", scriptCode("Arab")},
    {"Noto Sans Hebrew", scriptCode("Hebr")},
    {"Noto Sans Devanagari", scriptCode("Deva")},
    {"Noto Sans Bengali", scriptCode("Beng")},
    {"Noto Sans Gurmukhi", scriptCode("Guru")},
    {"Noto Sans Gujarati", scriptCode("Gujr")},
    {"Noto Sans Oriya", scriptCode("Orya")},
    {"Noto Sans Tamil", scriptCode("Taml")},
    {"Noto Sans Telugu", scriptCode("Telu")},
    {"Noto Sans Kannada", scriptCode("Knda")},
    {"Noto Sans Malayalam", scriptCode("Mlym")},
    {"Noto Sans Sinhala", scriptCode("Sinh")},
    {"Noto Sans Thai", scriptCode("Thai")},
    {PICTURES},
};

constexpr double TALLEST_LINE = 1.3; // ems; some faces count their leading into the ascent and descent
constexpr int PHASES = Typeface::OVERSAMPLING;
constexpr std::size_t CONTEXT_LENGTH = 5; // characters on either side of a run that shaping looks at
constexpr std::size_t CONTEXT_BYTES = 4 * CONTEXT_LENGTH;
constexpr std::size_t SHAPED_RUNS_KEPT = 8192;

constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr char32_t TEXT_PRESENTATION = 0xFE0E;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;

bool isBold(Font font)
{
    return font == Font::ArialBold || font == Font::SansBold;
}

bool isControl(char32_t character)
{
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

bool has(char32_t character, UProperty property)
{
    return u_hasBinaryProperty(static_cast<UChar32>(character), property) != 0;
}

// A run's characters with their context, controls as blanks. `begin` and `end` mark the run among them.
struct Characters {
    std::vector<char32_t> all;
    std::size_t begin = 0;
    std::size_t end = 0;

    std::span<const char32_t> run() const { return std::span(all).subspan(begin, end - begin); }
};

void appendDecoded(std::vector<char32_t>& to, std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = utf8::next(text, offset);
        to.push_back(isControl(character) ? U' ' : character);
    }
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

// One glyph as HarfBuzz placed it, in the face's units.
struct Output {
    std::uint32_t glyph;
    std::size_t character; // index into the characters given
    double advance;
    double x;
    double y;
};

std::vector<Output> shapeWith(Typeface& face, const Characters& characters, std::size_t begin, std::size_t end,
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
    std::vector<Output> glyphs;
    glyphs.reserve(count);
    for (unsigned at = 0; at < count; ++at) {
        glyphs.push_back({infos[at].codepoint, infos[at].cluster, static_cast<double>(positions[at].x_advance),
                          static_cast<double>(positions[at].x_offset), static_cast<double>(positions[at].y_offset)});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Which of a piece's grapheme clusters a face has every glyph for.
std::vector<bool> coverageOf(const std::vector<Output>& glyphs, const std::vector<std::size_t>& starts,
                             std::size_t offset)
{
    std::vector<bool> covered(starts.size() - 1, true);
    for (const Output& output : glyphs) {
        if (output.glyph != 0)
            continue;
        const auto cluster = std::ranges::upper_bound(starts, output.character - offset) - starts.begin() - 1;
        if (cluster >= 0 && static_cast<std::size_t>(cluster) < covered.size())
            covered[static_cast<std::size_t>(cluster)] = false;
    }
    return covered;
}

// The room around a glyph's box for what sticks out of it.
int marginFor(int lineHeight)
{
    return lineHeight / 4 + 1;
}

// A little more ink in half-covered pixels keeps thin strokes from looking washed out.
Pixel inkFor(double coverage)
{
    constexpr double CONTRAST = 0.3;
    return toPixel(WHITE, coverage + CONTRAST * coverage * (1 - coverage));
}

// The bytes of a run, and those around it that shaping looks at, which start and end on characters.
struct RunBytes {
    std::size_t before = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t after = 0;
};

RunBytes runBytesOf(std::string_view line, const TextSpan& run)
{
    RunBytes bytes;
    bytes.end = std::min(run.end, line.size());
    bytes.begin = std::min(run.begin, bytes.end);
    bytes.before = bytes.begin > CONTEXT_BYTES ? bytes.begin - CONTEXT_BYTES : 0;
    while (bytes.before < bytes.begin && (static_cast<unsigned char>(line[bytes.before]) & 0xC0) == 0x80)
        ++bytes.before;
    bytes.after = bytes.end + utf8::prefix(line.substr(bytes.end), CONTEXT_BYTES).size();
    return bytes;
}

// Into `key`, whose room is used again.
void writeRunKey(std::string& key, std::string_view line, const TextSpan& run, Font font)
{
    const RunBytes bytes = runBytesOf(line, run);
    key.assign({static_cast<char>(font), static_cast<char>(run.rightToLeft)});
    const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(run.script);
    append(bytes.begin - bytes.before);
    append(bytes.end - bytes.begin);
    key.append(line.substr(bytes.before, bytes.after - bytes.before));
}

} // namespace

// Shapes one run: its pieces of pictures and of text, each in the first face that has all its clusters.
class Fonts::Shaper {
public:
    Shaper(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft, ScriptCode script)
        : fonts(fonts),
          font(font),
          characters(characters),
          rightToLeft(rightToLeft),
          script(script),
          starts(clusterStarts(fonts.clusterRules(), characters.run()))
    {
    }

    Shaped shape();

private:
    struct Segment {
        Typeface* face; // none for clusters that no face has
        ScriptCode script;
        std::size_t firstCluster;
        std::size_t endCluster;
    };

    // A face that a word may be set in, looked up only once it is needed: most words keep to the face asked for.
    struct Candidate {
        std::string_view families;
        bool bold = false;
        Typeface* face = nullptr;
    };

    std::vector<Candidate> candidates(bool pictures, ScriptCode script);
    Typeface* faceOf(Candidate& candidate);
    void choose(std::size_t firstCluster, std::size_t endCluster, bool pictures, std::vector<Segment>& segments);
    void place(const Segment& segment, Shaped& shaped, double& pen);
    // The clusters from the first to the end shaped in the face. Finding the face that has a piece shapes the piece
    // with it, and that shaping is the one drawn when the face takes the whole piece.
    const std::vector<Output>& shapeOnce(Typeface& face, std::size_t firstCluster, std::size_t endCluster,
                                         ScriptCode pieceScript);
    std::size_t characterAt(std::size_t cluster) const { return characters.begin + starts[cluster]; }
    std::span<const char32_t> clusters(std::size_t first, std::size_t end) const
    {
        return characters.run().subspan(starts[first], starts[end] - starts[first]);
    }

    Fonts& fonts;
    Font font;
    const Characters& characters;
    bool rightToLeft;
    ScriptCode script; // 0 where the run does not say, and each word's own is guessed
    std::vector<std::size_t> starts;

    struct Shaping {
        Typeface* face;
        std::size_t firstCluster;
        std::size_t endCluster;
        ScriptCode script;
        std::vector<Output> glyphs;
    };
    std::deque<Shaping> shapings; // which keeps its elements in place as it grows
};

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
            shaped.glyphs.push_back(placed);
        }
        pen += unknown.advance;
        return;
    }
    const double scale = fonts.styleOf(font).em / segment.face->unitsPerEm();
    const auto& glyphs = shapeOnce(*segment.face, segment.firstCluster, segment.endCluster, segment.script);
    for (const Output& output : glyphs) {
        shaped.glyphs.push_back({segment.face, output.glyph, pen + output.x * scale, output.y * scale});
        pen += output.advance * scale;
    }
}

const std::vector<Output>& Fonts::Shaper::shapeOnce(Typeface& face, std::size_t firstCluster, std::size_t endCluster,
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

Fonts::Fonts() : shelf(facesInOrder()), pictureWorker(PICTURES) {}

Fonts::~Fonts() = default;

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

std::vector<FaceShelf::Wanted> Fonts::facesInOrder()
{
    std::vector<FaceShelf::Wanted> order{{SANS, false}, {SANS, true}, {ARIAL, false}, {ARIAL, true}};
    for (const Fallback& fallback : FALLBACKS) {
        order.push_back({fallback.families, false});
        if (fallback.families != PICTURES)
            order.push_back({fallback.families, true});
    }
    return order;
}

double Fonts::measure(std::string_view line, const TextSpan& run, Font font, int lineHeight)
{
    return shape(line, run, font).advance * lineHeight;
}

const Fonts::Shaped& Fonts::shape(std::string_view line, const TextSpan& run, Font font)
{
    writeRunKey(runKey, line, run, font);
    if (const auto found = runIndex.find(std::string_view(runKey)); found != runIndex.end()) {
        runs.splice(runs.begin(), runs, found->second);
        return found->second->second;
    }
    Shaped shaped = shapeAnew(line, run, font);
    writeRunKey(runKey, line, run, font); // shaping may have shaped replacement characters under their own key
    if (runs.size() >= SHAPED_RUNS_KEPT) {
        runIndex.erase(runs.back().first);
        runs.pop_back();
    }
    runs.emplace_front(runKey, std::move(shaped));
    runIndex.emplace(runs.front().first, runs.begin());
    return runs.front().second;
}

Fonts::Shaped Fonts::shapeAnew(std::string_view line, const TextSpan& run, Font font)
{
    const RunBytes bytes = runBytesOf(line, run);
    std::vector<char32_t> before;
    appendDecoded(before, line.substr(bytes.before, bytes.begin - bytes.before));
    Characters characters;
    const std::size_t kept = std::min(before.size(), CONTEXT_LENGTH);
    characters.all.assign(before.end() - static_cast<std::ptrdiff_t>(kept), before.end());
    characters.begin = characters.all.size();
    appendDecoded(characters.all, line.substr(bytes.begin, bytes.end - bytes.begin));
    characters.end = characters.all.size();
    std::vector<char32_t> after;
    appendDecoded(after, line.substr(bytes.end, bytes.after - bytes.end));
    characters.all.insert(characters.all.end(), after.begin(),
                          after.begin() + static_cast<std::ptrdiff_t>(std::min(after.size(), CONTEXT_LENGTH)));
    if (characters.begin == characters.end)
        return {};
    return Shaper(*this, font, characters, run.rightToLeft, run.script).shape();
}

bool Fonts::collectPictures()
{
    const std::vector<PictureWorker::Drawn> drawn = pictureWorker.takeDrawn();
    for (const PictureWorker::Drawn& picture : drawn) {
        const auto waiting = waitingPictures.find(picture.ticket);
        const CellKey key = waiting->second;
        waitingPictures.erase(waiting);
        askedPictures.erase(key);
        if (!cells.find(key))
            cells.add(key, {picture.glyph.bitmap, picture.glyph.left, picture.glyph.top});
    }
    return !drawn.empty();
}

void Fonts::finishPictures()
{
    pictureWorker.finish();
}

void Fonts::askForPicture(const CellKey& key, const Placed& placed, int lineHeight)
{
    missed = true;
    if (!askedPictures.insert(key).second)
        return;
    waitingPictures.emplace(nextTicket, key);
    pictureWorker.request(nextTicket++, placed.glyph, styleOf(std::get<Font>(key)).em * lineHeight);
}

void Fonts::drawLine(Bitmap& letters, Bitmap& pictures, Vec2 corner, std::string_view text, Font font, int lineHeight)
{
    collectPictures();
    const int margin = marginFor(lineHeight);
    const double baseline = std::round(corner.Y + styleOf(font).baseline * lineHeight);
    double runStart = corner.X;
    for (const TextSpan& run : segmenter.visualRuns(text)) {
        if (runStart >= letters.width() + margin)
            break;
        const Shaped& shaped = shape(text, run, font);
        const double runEnd = runStart + shaped.advance * lineHeight;
        if (runEnd < -margin) {
            runStart = runEnd;
            continue;
        }
        for (const Placed& placed : shaped.glyphs) {
            const double start = std::round((runStart + placed.x * lineHeight) * PHASES) / PHASES;
            if (start < -2 * lineHeight || start > letters.width() + margin)
                continue;
            const bool colored = placed.face->isColored();
            const int phase = colored ? 0 : static_cast<int>((start - std::floor(start)) * PHASES);
            const CellKey key{font, lineHeight, placed.face, placed.glyph, phase};
            const Cell* cell =
                colored ? cells.find(key) : &cells.get(key, [&] { return drawCell(placed, font, lineHeight, phase); });
            if (!cell) {
                askForPicture(key, placed, lineHeight);
                continue;
            }
            if (cell->bitmap.area().isEmpty())
                continue;
            const Vec2 at{std::floor(start) + cell->left, baseline - std::round(placed.y * lineHeight) + cell->top};
            Bitmap* target = &letters;
            if (colored) {
                if (pictures.area() != letters.area())
                    pictures = Bitmap(letters.width(), letters.height());
                target = &pictures;
            }
            target->draw({cell->bitmap.area().rect().moved(at), target->area()}, cell->bitmap, toPixel(WHITE));
        }
        runStart = runEnd;
    }
}

Fonts::Style& Fonts::styleOf(Font font)
{
    Style& style = styles[static_cast<std::size_t>(font)];
    if (!style.face) {
        style.face = &shelf.get(font == Font::Sans || font == Font::SansBold ? SANS : ARIAL, isBold(font));
        const double height = style.face->ascent() + style.face->descent();
        style.em = 1 / std::min(height, TALLEST_LINE);
        style.baseline = 0.5 + (style.face->ascent() - height / 2) * style.em;
    }
    return style;
}

// The outline with its corner from the pen's pixel on the baseline, `phase` oversampled pixels to the right.
Fonts::Cell Fonts::drawCell(const Placed& placed, Font font, int lineHeight, int phase)
{
    const Typeface::Glyph glyph = placed.face->draw(placed.glyph, styleOf(font).em * lineHeight);
    const int left = glyph.left + phase; // oversampled pixels from the pen's pixel
    const int cellLeft = static_cast<int>(std::floor(static_cast<double>(left) / PHASES));
    const int inside = left - cellLeft * PHASES;
    Cell cell{Bitmap((inside + glyph.bitmap.width() + PHASES - 1) / PHASES, glyph.bitmap.height()), cellLeft,
              glyph.top};
    for (int y = 0; y < cell.bitmap.height(); ++y) {
        const Pixel* source = glyph.bitmap.row(y);
        for (int x = 0; x < cell.bitmap.width(); ++x) {
            const int begin = x * PHASES - inside;
            std::uint32_t coverage = 0;
            for (int at = std::max(begin, 0); at < std::min(begin + PHASES, glyph.bitmap.width()); ++at)
                coverage += source[at] >> 24;
            cell.bitmap.row(y)[x] = coverage == 0 ? 0 : inkFor(coverage / (255.0 * PHASES));
        }
    }
    return cell;
}

} // namespace quelmar::host
