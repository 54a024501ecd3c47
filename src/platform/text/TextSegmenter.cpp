#include "platform/text/TextSegmenter.h"

#include "platform/text/Utf8.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include <algorithm>
#include <span>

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
        decoded.characters.push_back(
            {begin, static_cast<std::int32_t>(decoded.units.size()), U_SUCCESS(status) ? script : USCRIPT_COMMON});
        if (code < 0x10000) {
            decoded.units.push_back(static_cast<char16_t>(code));
        } else {
            decoded.units.push_back(static_cast<char16_t>(0xD7C0 + (code >> 10)));
            decoded.units.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
        }
    }
    return decoded;
}

// Gives each character without a script of its own the script of the one before it, or at the start, of the first
// after it that has one. Each run of one level is resolved apart, so that a blank between two directions goes with
// the run in which it is drawn.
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
    for (Character& character : characters) {
        if (hasOwnScript(character.script))
            current = character.script;
        else
            character.script = current;
    }
}

ScriptCode codeOf(UScriptCode script)
{
    return hasOwnScript(script) ? packed(uscript_getShortName(script)) : 0;
}

// The embedding level of each character in a paragraph that runs left to right; all 0 where the rules cannot run.
std::vector<UBiDiLevel> levelsOf(UBiDi* bidi, const Decoded& decoded)
{
    std::vector<UBiDiLevel> levels(decoded.characters.size(), UBIDI_LTR);
    UErrorCode status = U_ZERO_ERROR;
    if (!bidi)
        return levels;
    ubidi_setPara(bidi, decoded.units.data(), static_cast<std::int32_t>(decoded.units.size()), UBIDI_LTR, nullptr,
                  &status);
    const UBiDiLevel* byUnit = ubidi_getLevels(bidi, &status);
    if (U_FAILURE(status) || !byUnit)
        return levels;
    for (std::size_t index = 0; index < levels.size(); ++index)
        levels[index] = byUnit[decoded.characters[index].unit];
    return levels;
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
    Lazy<UBreakIterator, ubrk_close> lines;
    Lazy<UBreakIterator, ubrk_close> clusters;

    UBiDi* directions()
    {
        return bidi.get([] { return ubidi_open(); });
    }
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

std::vector<TextSpan> TextSegmenter::visualRuns(std::string_view line) const
{
    if (line.empty())
        return {};
    if (isAscii(line)) // all left to right, and Latin wherever there is a letter
        return {{0, line.size(), false, std::any_of(line.begin(), line.end(), isAsciiLetter) ? LATIN : 0}};

    Decoded decoded = decode(line);
    const std::vector<UBiDiLevel> levels = levelsOf(open().directions(), decoded);
    auto& characters = decoded.characters;
    for (std::size_t first = 0; first < characters.size();) {
        std::size_t last = first;
        while (last < characters.size() && levels[last] == levels[first])
            ++last;
        resolveScripts(std::span(characters).subspan(first, last - first));
        first = last;
    }

    // In logical order, cut where the level or the script changes; then in the order in which they are drawn.
    std::vector<TextSpan> runs;
    std::vector<UBiDiLevel> runLevels;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const ScriptCode script = codeOf(characters[index].script);
        if (!runs.empty() && runLevels.back() == levels[index] && runs.back().script == script)
            continue;
        if (!runs.empty())
            runs.back().end = characters[index].begin;
        runs.push_back({characters[index].begin, line.size(), (levels[index] & 1) != 0, script});
        runLevels.push_back(levels[index]);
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
