#include "sdl/PlainRuns.h"

#include <algorithm>

namespace quelmar::host {
namespace {

constexpr std::size_t GENERATION_BYTES = 2 << 20; // that the newer lines take before they become the older
constexpr std::size_t BYTES_PER_LINE = 96;        // kept for each line besides its key and glyphs
// The longest rest of a line that is shaped on its own to be spliced on, rather than the whole line shaped: as long
// as a line that counts or is typed changes by, as a rule.
constexpr std::size_t LONGEST_REST = 4;

void writeKey(std::string& key, std::string_view lineKind, std::span<const char32_t> line)
{
    key.assign(lineKind);
    for (const char32_t character : line)
        key.push_back(static_cast<char>(character));
}

} // namespace

const std::vector<PlainRuns::Glyph>& PlainRuns::glyphsOf(std::string_view lineKind, std::span<const char32_t> line,
                                                         const Shape& shape)
{
    writeKey(key, lineKind, line);
    const Line* found = find(key);
    if (!found) {
        const Line* before = closestRecent(lineKind.size());
        std::vector<Glyph> spliced;
        found = before && splice(*before, lineKind.size(), line, shape, spliced) ? &keep(key, std::move(spliced))
                                                                                 : &keep(key, shape(line));
    }
    noteRecent(*found);
    return found->second;
}

const PlainRuns::Line* PlainRuns::find(const std::string& lineKey) const
{
    for (const Kept* kept : {&newer, &older}) {
        if (kept->empty())
            continue;
        if (const auto each = kept->find(lineKey); each != kept->end())
            return &*each;
    }
    return nullptr;
}

// Of the recent lines of the same kind, the one that shares the longest start with the line in `key`; none where
// none shares a character.
const PlainRuns::Line* PlainRuns::closestRecent(std::size_t kindLength) const
{
    const std::string_view wanted = std::string_view(key).substr(kindLength);
    const Line* closest = nullptr;
    std::size_t mostShared = 0;
    for (const Line* each : recent) {
        if (!each || each->first.compare(0, kindLength, key, 0, kindLength) != 0)
            continue;
        const std::string_view other = std::string_view(each->first).substr(kindLength);
        const auto shared = static_cast<std::size_t>(std::ranges::mismatch(other, wanted).in1 - other.begin());
        if (shared > mostShared) {
            closest = each;
            mostShared = shared;
        }
    }
    return closest;
}

// Where the newer lines have taken their room, they become the older, and the older are let go of, with the recent
// lines, which may be among them.
const PlainRuns::Line& PlainRuns::keep(std::string lineKey, std::vector<Glyph> glyphs)
{
    const std::size_t bytes = lineKey.size() + glyphs.size() * sizeof(Glyph) + BYTES_PER_LINE;
    if (newerBytes + bytes > GENERATION_BYTES && !newer.empty()) {
        older = std::move(newer);
        newer.clear();
        newerBytes = 0;
        recent.fill(nullptr);
    }
    newerBytes += bytes;
    return *newer.insert_or_assign(std::move(lineKey), std::move(glyphs)).first;
}

void PlainRuns::noteRecent(const Line& line)
{
    if (std::ranges::find(recent, &line) != recent.end())
        return;
    recent[nextRecent] = &line;
    nextRecent = (nextRecent + 1) % RECENT_LINES;
}

// Into `spliced`: the glyphs of the line before in front of the last of its clusters that starts inside the start
// that the two lines share, whose shaping does not depend on what is before it, followed by the rest of the line
// shaped on its own, where its shaping does not depend on what is before it either. HarfBuzz's flags say so: the two
// sides then shape as they do apart, whatever the text on the other side. False where there is no such cluster, the
// rest depends on what is before it, or the rest is long and not kept, and so is shaped no faster than the whole line.
bool PlainRuns::splice(const Line& before, std::size_t kindLength, std::span<const char32_t> line, const Shape& shape,
                       std::vector<Glyph>& spliced)
{
    if (line.size() < 2)
        return false;
    const std::vector<Glyph>& glyphs = before.second;
    const std::string_view shared = std::string_view(before.first).substr(kindLength);
    const std::size_t last =
        std::min(static_cast<std::size_t>(std::ranges::mismatch(shared, std::string_view(key).substr(kindLength)).in1 -
                                          shared.begin()),
                 line.size() - 1); // the rest keeps a character at least
    // Left to right, the clusters follow one another: the search starts at the last glyph inside the shared start.
    auto at = static_cast<std::size_t>(std::ranges::upper_bound(glyphs, last, {}, &Glyph::character) - glyphs.begin());
    std::size_t from = 0;
    while (at-- > 1 && from == 0) {
        const Glyph& glyph = glyphs[at];
        if (glyphs[at - 1].character < glyph.character && !glyph.dependsOnBefore)
            from = at;
    }
    if (from == 0)
        return false;
    const std::uint32_t split = glyphs[from].character;
    const std::span<const char32_t> rest = line.subspan(split);
    writeKey(restKey, std::string_view(key).substr(0, kindLength), rest);
    const Line* restLine = find(restKey);
    if (!restLine && rest.size() > LONGEST_REST)
        return false;
    // Copied first, with room for the rest: keeping the rest may let go of the line that they come from.
    spliced.reserve(from + (restLine ? restLine->second.size() : rest.size()));
    spliced.assign(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(from));
    if (!restLine)
        restLine = &keep(restKey, shape(rest));
    const std::vector<Glyph>& restGlyphs = restLine->second;
    if (restGlyphs.empty() || restGlyphs.front().character != 0 || restGlyphs.front().dependsOnBefore)
        return false;
    for (Glyph glyph : restGlyphs) {
        glyph.character += split;
        spliced.push_back(glyph);
    }
    return true;
}

} // namespace quelmar::host
