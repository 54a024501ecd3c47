#include "sdl/PlainRuns.h"

#include <algorithm>
#include <iterator>

namespace quelmar::host {
namespace {

constexpr std::size_t GENERATION_BYTES = 2 << 20; // that the newer lines take before they become the older
constexpr std::size_t BYTES_PER_LINE = 96;        // kept for each line besides its key and glyphs

void appendLine(std::string& key, std::span<const char32_t> line)
{
    for (const char32_t character : line)
        key.push_back(static_cast<char>(character));
}

} // namespace

const std::vector<PlainRuns::Glyph>& PlainRuns::glyphsOf(std::string_view lineKind, std::span<const char32_t> line,
                                                         const Shape& shape)
{
    key.assign(lineKind);
    appendLine(key, line);
    const Neighbour closest = closestTo(key, lineKind.size());
    if (closest.shared == line.size() && closest.length == line.size())
        return *closest.glyphs;
    if (splice(closest, lineKind, line, shape))
        return keep(key, std::move(result));
    return keep(key, shape(line));
}

const std::vector<PlainRuns::Glyph>* PlainRuns::find(std::string_view wanted) const
{
    for (const Kept* kept : {&newer, &older}) {
        if (const auto found = kept->find(wanted); found != kept->end())
            return &found->second;
    }
    return nullptr;
}

// Of the kept lines of the same kind, the one that shares the longest start with the line, the line itself where it is
// kept: one of the two that it would lie between in either generation.
PlainRuns::Neighbour PlainRuns::closestTo(std::string_view wanted, std::size_t kindLength) const
{
    Neighbour best;
    const auto consider = [&](const Kept::value_type& each) {
        const std::string_view other = each.first;
        if (!other.starts_with(wanted.substr(0, kindLength)))
            return;
        const std::string_view line = other.substr(kindLength);
        const auto shared = static_cast<std::size_t>(std::ranges::mismatch(line, wanted.substr(kindLength)).in1 -
                                                     line.begin());
        if (shared > best.shared)
            best = {&each.second, shared, line.size()};
    };
    for (const Kept* kept : {&newer, &older}) {
        const auto after = kept->lower_bound(wanted);
        if (after != kept->end())
            consider(*after);
        if (after != kept->begin())
            consider(*std::prev(after));
    }
    return best;
}

// Where the newer lines have taken their room, they become the older, and the older are let go of.
const std::vector<PlainRuns::Glyph>& PlainRuns::keep(std::string lineKey, std::vector<Glyph> glyphs)
{
    const std::size_t bytes = lineKey.size() + glyphs.size() * sizeof(Glyph) + BYTES_PER_LINE;
    if (newerBytes + bytes > GENERATION_BYTES && !newer.empty()) {
        older = std::move(newer);
        newer.clear();
        newerBytes = 0;
    }
    newerBytes += bytes;
    return newer.insert_or_assign(std::move(lineKey), std::move(glyphs)).first->second;
}

// Into `result`: the glyphs of the kept line in front of the last of its clusters that starts inside the start that
// the two lines share, whose shaping does not depend on what is before it, followed by the rest of the line shaped on
// its own, where its shaping does not depend on what is before it either. HarfBuzz's flags say so: the two sides
// then shape as they do apart, whatever the text on the other side. False where there is no such cluster, or the rest
// depends on what is before it.
bool PlainRuns::splice(const Neighbour& before, std::string_view lineKind, std::span<const char32_t> line,
                       const Shape& shape)
{
    if (!before.glyphs || line.size() < 2)
        return false;
    const std::vector<Glyph>& glyphs = *before.glyphs;
    const std::size_t last = std::min(before.shared, line.size() - 1); // the rest keeps a character at least
    std::size_t from = 0;
    for (std::size_t at = glyphs.size(); at-- > 1 && from == 0;) {
        const Glyph& glyph = glyphs[at];
        if (glyph.character <= last && glyphs[at - 1].character < glyph.character && !glyph.dependsOnBefore)
            from = at;
    }
    if (from == 0)
        return false;
    const std::uint32_t split = glyphs[from].character;
    // Copied first: keeping the rest may let go of the line that they come from.
    result.assign(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(from));

    const std::span<const char32_t> rest = line.subspan(split);
    std::string restKey(lineKind);
    appendLine(restKey, rest);
    const std::vector<Glyph>* restGlyphs = find(restKey);
    if (!restGlyphs)
        restGlyphs = &keep(std::move(restKey), shape(rest));
    if (restGlyphs->empty() || restGlyphs->front().character != 0 || restGlyphs->front().dependsOnBefore)
        return false;
    for (Glyph glyph : *restGlyphs) {
        glyph.character += split;
        result.push_back(glyph);
    }
    return true;
}

} // namespace quelmar::host
