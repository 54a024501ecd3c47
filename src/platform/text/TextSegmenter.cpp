#include "platform/text/TextSegmenter.h"

#include "platform/text/Utf8.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace quelmar {
namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool isAsciiAt(std::string_view text, std::size_t offset)
{
    return static_cast<unsigned char>(text[offset]) < 0x80;
}

bool isAsciiLetter(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

ScriptCode packed(const char* shortName)
{
    ScriptCode code = 0;
    for (int index = 0; index < 4; ++index)
        code = code << 8 | static_cast<unsigned char>(shortName && shortName[0] ? shortName[index] : ' ');
    return code;
}

const ScriptCode LATIN = packed("Latn");

// A line of a paragraph of plain ASCII: all left to right, and Latin wherever there is a letter.
std::vector<TextSpan> asciiRuns(std::string_view line)
{
    return {{0, line.size(), false, std::any_of(line.begin(), line.end(), isAsciiLetter) ? LATIN : 0}};
}

// Digits, punctuation, blanks, emoji and marks have no script of their own and join the run around them.
bool hasOwnScript(UScriptCode script)
{
    return script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN &&
           script != USCRIPT_INVALID_CODE;
}

struct Character {
    std::size_t begin = 0; // byte offset into the line
    std::int32_t unit = 0; // its first UTF-16 unit
    UScriptCode script = USCRIPT_COMMON;
    char32_t code = 0;
};

// The line as UTF-16, as the direction rules take it, with where each character begins in the bytes.
struct Decoded {
    std::u16string units;
    std::vector<Character> characters;
};

Decoded decode(std::string_view line)
{
    Decoded decoded;
    decoded.characters.reserve(line.size());
    for (std::size_t offset = 0; offset < line.size();) {
        const std::size_t begin = offset;
        const char32_t code = utf8::next(line, offset);
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
        decoded.characters.push_back({begin, static_cast<std::int32_t>(decoded.units.size()),
                                      U_SUCCESS(status) ? script : USCRIPT_COMMON, code});
        if (code < 0x10000) {
            decoded.units.push_back(static_cast<char16_t>(code));
        } else {
            decoded.units.push_back(static_cast<char16_t>(0xD7C0 + (code >> 10)));
            decoded.units.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
        }
    }
    return decoded;
}

// Where a closing bracket pairs with an opening one, it takes that one's script, so that both come from one face.
class Brackets {
public:
    void see(Character& character)
    {
        const auto code = static_cast<UChar32>(character.code);
        const auto type = u_getIntPropertyValue(code, UCHAR_BIDI_PAIRED_BRACKET_TYPE);
        if (type == U_BPT_OPEN) {
            open.push_back({static_cast<char32_t>(u_getBidiPairedBracket(code)), character.script});
        } else if (type == U_BPT_CLOSE) {
            const auto opening = std::find_if(open.rbegin(), open.rend(),
                                              [&](const Open& each) { return each.closing == character.code; });
            if (opening == open.rend())
                return;
            character.script = opening->script;
            open.erase(std::prev(opening.base()), open.end());
        }
    }

private:
    struct Open {
        char32_t closing;
        UScriptCode script;
    };
    std::vector<Open> open;
};

// Gives each character without a script of its own the script of the one before it, or at the start, of the first
// after it that has one, but for a closing bracket that pairs (see `Brackets`). Each run of one level is resolved
// apart, so that a blank between two directions goes with the run in which it is drawn.
void resolveScripts(std::span<Character> characters)
{
    const auto first = std::find_if(characters.begin(), characters.end(),
                                    [](const Character& character) { return hasOwnScript(character.script); });
    if (first == characters.end()) {
        for (Character& character : characters)
            character.script = USCRIPT_COMMON;
        return;
    }
    UScriptCode current = first->script;
    Brackets brackets;
    for (Character& character : characters) {
        if (hasOwnScript(character.script)) {
            current = character.script;
            continue;
        }
        character.script = current;
        brackets.see(character);
        current = character.script;
    }
}

ScriptCode codeOf(UScriptCode script)
{
    return hasOwnScript(script) ? packed(uscript_getShortName(script)) : 0;
}

bool isMark(char32_t code)
{
    return (U_GET_GC_MASK(static_cast<UChar32>(code)) & U_GC_M_MASK) != 0;
}

UBiDiLevel baseLevel(ParagraphDirection direction)
{
    return direction == ParagraphDirection::FirstStrong ? UBIDI_DEFAULT_LTR : UBIDI_LTR;
}

// Where a line of a paragraph begins in its characters and its UTF-16 units.
struct LineSpan {
    std::size_t first = 0; // characters
    std::size_t last = 0;
    std::int32_t firstUnit = 0;
    std::int32_t lastUnit = 0;
};

// Empty where the line does not begin and end on the paragraph's characters.
std::optional<LineSpan> spanOf(const Decoded& decoded, const ParagraphLine& line)
{
    const auto& characters = decoded.characters;
    const auto at = [&](std::size_t offset) {
        return std::partition_point(characters.begin(), characters.end(),
                                    [&](const Character& character) { return character.begin < offset; });
    };
    const auto first = at(line.begin);
    const auto last = at(line.end);
    const auto startsAt = [&](auto character, std::size_t offset) {
        return character == characters.end() ? offset == line.paragraph.size() : character->begin == offset;
    };
    if (!startsAt(first, line.begin) || !startsAt(last, line.end))
        return std::nullopt;
    const auto unitAt = [&](auto character) {
        return character == characters.end() ? static_cast<std::int32_t>(decoded.units.size()) : character->unit;
    };
    return LineSpan{static_cast<std::size_t>(first - characters.begin()),
                    static_cast<std::size_t>(last - characters.begin()), unitAt(first), unitAt(last)};
}

// Moves a boundary that the rules gave onto a character boundary within the text, past `after`.
std::size_t onCharacter(std::string_view text, std::int32_t found, std::size_t after)
{
    if (found == UBRK_DONE || static_cast<std::size_t>(found) >= text.size())
        return text.size();
    const std::size_t boundary = utf8::boundaryAtOrBefore(text, static_cast<std::size_t>(found));
    if (boundary > after)
        return boundary;
    std::size_t next = after;
    utf8::next(text, next);
    return next;
}

// Points a break iterator at the text, which must outlive its use.
bool aim(UBreakIterator* iterator, std::string_view text)
{
    if (!iterator)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    UText* view = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    if (U_SUCCESS(status))
        ubrk_setUText(iterator, view, &status);
    utext_close(view);
    return U_SUCCESS(status);
}

UBreakIterator* openBreaks(UBreakIteratorType type)
{
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator = ubrk_open(type, "", nullptr, 0, &status);
    if (U_SUCCESS(status))
        return iterator;
    ubrk_close(iterator);
    return nullptr;
}

} // namespace

std::vector<ByteRange> excessMarks(std::string_view text)
{
    std::vector<ByteRange> found;
    int marks = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t begin = offset;
        if (!isMark(utf8::next(text, offset)))
            marks = 0;
        else if (++marks > MOST_MARKS_ON_A_LETTER && !found.empty() && found.back().end == begin)
            found.back().end = offset;
        else if (marks > MOST_MARKS_ON_A_LETTER)
            found.push_back({begin, offset});
    }
    return found;
}

// A rule table, opened at its first use. Null where its data could not be opened: the text is then cut only at
// characters.
template <class Handle, void (*close)(Handle*)>
class Lazy {
public:
    Lazy() = default;
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;
    ~Lazy()
    {
        if (handle)
            close(handle);
    }

    Handle* get(auto open)
    {
        if (!tried) {
            tried = true;
            handle = open();
        }
        return handle;
    }

private:
    Handle* handle = nullptr;
    bool tried = false;
};

struct TextSegmenter::Tables {
    Lazy<UBiDi, ubidi_close> bidi;
    Lazy<UBiDi, ubidi_close> lineBidi;
    Lazy<UBreakIterator, ubrk_close> lines;
    Lazy<UBreakIterator, ubrk_close> clusters;

    // The last paragraph whose directions were resolved; `bidi` holds them and points into its units.
    struct Paragraph {
        std::string text;
        ParagraphDirection direction = ParagraphDirection::LeftToRight;
        Decoded decoded;
        bool leftToRight = true;      // every level is 0, or the rules could not run
        std::uint64_t resolution = 0; // one more for each paragraph resolved, so that a caller can tell its own
    } paragraph;

    UBiDi* directions()
    {
        return bidi.get([] { return ubidi_open(); });
    }
    UBiDi* lineDirections()
    {
        return lineBidi.get([] { return ubidi_open(); });
    }
    const Paragraph& resolved(std::string_view text, ParagraphDirection direction);
    std::vector<UBiDiLevel> levelsOf(const LineSpan& line);
    UBreakIterator* lineRules()
    {
        return lines.get([] { return openBreaks(UBRK_LINE); });
    }
    UBreakIterator* clusterRules()
    {
        return clusters.get([] { return openBreaks(UBRK_CHARACTER); });
    }
};

TextSegmenter::TextSegmenter() = default;
TextSegmenter::~TextSegmenter() = default;

TextSegmenter::Tables& TextSegmenter::open() const
{
    if (!tables)
        tables = std::make_unique<Tables>();
    return *tables;
}

const TextSegmenter::Tables::Paragraph& TextSegmenter::Tables::resolved(std::string_view text,
                                                                        ParagraphDirection direction)
{
    if (paragraph.text == text && paragraph.direction == direction && !paragraph.decoded.characters.empty())
        return paragraph;
    paragraph.text.assign(text);
    paragraph.direction = direction;
    ++paragraph.resolution;
    paragraph.decoded = decode(paragraph.text);
    paragraph.leftToRight = true;
    UBiDi* rules = directions();
    if (!rules)
        return paragraph;
    const std::u16string& units = paragraph.decoded.units;
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(rules, units.data(), static_cast<std::int32_t>(units.size()), baseLevel(direction), nullptr, &status);
    paragraph.leftToRight = U_FAILURE(status) || ubidi_getDirection(rules) == UBIDI_LTR;
    return paragraph;
}

// The level of each character of a line of the paragraph, with the line's own rules applied to its end: trailing
// blanks take the paragraph's level. Empty where the rules cannot run on that line.
std::vector<UBiDiLevel> TextSegmenter::Tables::levelsOf(const LineSpan& line)
{
    if (paragraph.leftToRight)
        return std::vector<UBiDiLevel>(line.last - line.first, UBIDI_LTR);
    const bool whole = line.first == 0 && line.last == paragraph.decoded.characters.size();
    UBiDi* lineRules = whole ? directions() : lineDirections();
    if (!lineRules)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    if (!whole)
        ubidi_setLine(directions(), line.firstUnit, line.lastUnit, lineRules, &status);
    const UBiDiLevel* byUnit = U_SUCCESS(status) ? ubidi_getLevels(lineRules, &status) : nullptr;
    if (U_FAILURE(status) || !byUnit)
        return {};
    std::vector<UBiDiLevel> levels;
    levels.reserve(line.last - line.first);
    for (std::size_t index = line.first; index < line.last; ++index)
        levels.push_back(byUnit[paragraph.decoded.characters[index].unit - line.firstUnit]);
    return levels;
}

std::vector<TextSpan> TextSegmenter::visualRuns(const ParagraphLine& line) const
{
    if (line.text().empty())
        return {};
    if (isAscii(line.paragraph))
        return asciiRuns(line.text());
    open().resolved(line.paragraph, line.direction);
    return runsOfResolved(line);
}

std::vector<std::vector<TextSpan>> TextSegmenter::visualRuns(std::string_view paragraph, ParagraphDirection direction,
                                                             std::span<const ByteRange> lines) const
{
    const bool ascii = isAscii(paragraph);
    std::optional<std::uint64_t> resolvedAs; // the paragraph's resolution, which a line resolved alone replaces
    std::vector<std::vector<TextSpan>> runs;
    runs.reserve(lines.size());
    for (const ByteRange& range : lines) {
        const ParagraphLine line{paragraph, range.begin, range.end, direction};
        if (line.text().empty()) {
            runs.emplace_back();
        } else if (ascii) {
            runs.push_back(asciiRuns(line.text()));
        } else {
            if (Tables& rules = open(); rules.paragraph.resolution != resolvedAs)
                resolvedAs = rules.resolved(paragraph, direction).resolution;
            runs.push_back(runsOfResolved(line));
        }
    }
    return runs;
}

std::vector<TextSpan> TextSegmenter::runsOfResolved(const ParagraphLine& line) const
{
    const std::string_view text = line.text();
    Tables& rules = *tables;
    const Tables::Paragraph& paragraph = rules.paragraph;
    const std::optional<LineSpan> span = spanOf(paragraph.decoded, line);
    std::vector<UBiDiLevel> levels = span ? rules.levelsOf(*span) : std::vector<UBiDiLevel>{};
    if (levels.empty() && text.size() != line.paragraph.size()) // the line is resolved alone
        return visualRuns(ParagraphLine::whole(text, line.direction));
    if (levels.empty()) // the rules cannot run: all left to right
        levels.assign(span->last - span->first, UBIDI_LTR);

    std::vector<Character> characters(paragraph.decoded.characters.begin() + static_cast<std::ptrdiff_t>(span->first),
                                      paragraph.decoded.characters.begin() + static_cast<std::ptrdiff_t>(span->last));
    for (Character& character : characters)
        character.begin -= line.begin;
    for (std::size_t first = 0; first < characters.size();) {
        std::size_t last = first;
        while (last < characters.size() && levels[last] == levels[first])
            ++last;
        resolveScripts(std::span(characters).subspan(first, last - first));
        first = last;
    }

    // In logical order, cut where the level or the script changes, and around the marks that are left out; then in
    // the order in which they are drawn.
    const std::vector<ByteRange> leftOut = excessMarks(text);
    auto nextLeftOut = leftOut.begin();
    std::vector<TextSpan> runs;
    std::vector<UBiDiLevel> runLevels;
    bool inRun = false;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const std::size_t begin = characters[index].begin;
        for (; nextLeftOut != leftOut.end() && nextLeftOut->end <= begin; ++nextLeftOut) {
        }
        if (nextLeftOut != leftOut.end() && nextLeftOut->begin <= begin) {
            if (std::exchange(inRun, false))
                runs.back().end = begin;
            continue;
        }
        const ScriptCode script = codeOf(characters[index].script);
        if (inRun && runLevels.back() == levels[index] && runs.back().script == script)
            continue;
        if (inRun)
            runs.back().end = begin;
        runs.push_back({begin, text.size(), (levels[index] & 1) != 0, script});
        runLevels.push_back(levels[index]);
        inRun = true;
    }
    std::vector<std::int32_t> order(runs.size());
    ubidi_reorderVisual(runLevels.data(), static_cast<std::int32_t>(runs.size()), order.data());
    std::vector<TextSpan> visual;
    visual.reserve(runs.size());
    for (const std::int32_t logical : order)
        visual.push_back(runs[static_cast<std::size_t>(logical)]);
    return visual;
}

std::vector<std::size_t> TextSegmenter::lineBreaks(std::string_view text) const
{
    std::vector<std::size_t> breaks;
    UBreakIterator* iterator = open().lineRules();
    if (text.size() < 2 || !aim(iterator, text))
        return breaks;
    for (std::int32_t found = ubrk_following(iterator, 0); found != UBRK_DONE; found = ubrk_next(iterator)) {
        const std::size_t boundary = onCharacter(text, found, breaks.empty() ? 0 : breaks.back());
        if (boundary >= text.size())
            break;
        breaks.push_back(boundary);
    }
    return breaks;
}

std::size_t TextSegmenter::nextCluster(std::string_view text, std::size_t offset) const
{
    if (offset >= text.size())
        return text.size();
    const std::size_t after = offset + 1;
    // Two ASCII characters are two clusters, but for a carriage return and line feed.
    if (isAsciiAt(text, offset) &&
        (after == text.size() || (isAsciiAt(text, after) && text.substr(offset, 2) != "\r\n")))
        return after;
    UBreakIterator* iterator = open().clusterRules();
    if (!aim(iterator, text)) {
        std::size_t next = offset;
        utf8::next(text, next);
        return next;
    }
    return onCharacter(text, ubrk_following(iterator, static_cast<std::int32_t>(offset)), offset);
}

std::size_t TextSegmenter::previousCluster(std::string_view text, std::size_t offset) const
{
    offset = std::min(offset, text.size());
    if (offset == 0)
        return 0;
    const std::size_t before = offset - 1;
    if (isAsciiAt(text, before) &&
        (before == 0 || (isAsciiAt(text, before - 1) && text.substr(before - 1, 2) != "\r\n")))
        return before;
    UBreakIterator* iterator = open().clusterRules();
    if (!aim(iterator, text))
        return utf8::boundaryAtOrBefore(text, before);
    const std::int32_t found = ubrk_preceding(iterator, static_cast<std::int32_t>(offset));
    const std::size_t boundary =
        utf8::boundaryAtOrBefore(text, found == UBRK_DONE ? 0 : static_cast<std::size_t>(found));
    return boundary < offset ? boundary : utf8::boundaryAtOrBefore(text, before);
}

std::vector<std::size_t> TextSegmenter::clusterEnds(std::string_view text) const
{
    std::vector<std::size_t> ends;
    UBreakIterator* iterator = isAscii(text) && text.find('\r') == text.npos ? nullptr : open().clusterRules();
    const bool byRules = aim(iterator, text);
    for (std::size_t offset = 0; offset < text.size();) {
        if (byRules)
            offset = onCharacter(text, ubrk_following(iterator, static_cast<std::int32_t>(offset)), offset);
        else
            utf8::next(text, offset);
        ends.push_back(offset);
    }
    return ends;
}

} // namespace quelmar
