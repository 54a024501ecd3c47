// Lines of ASCII as HarfBuzz shaped them whole, kept so that a line that begins as one of them and then differs is
// shaped only from where HarfBuzz says that the two sides shape apart: a score that counts up, or a line that is being
// typed, is shaped a character or two at a time.
#pragma once

#include "platform/text/TextRuns.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelmar::host {

class PlainRuns {
public:
    // One glyph as HarfBuzz placed it, in the face's units.
    struct Glyph {
        std::uint32_t glyph = 0;
        std::uint32_t character = 0; // where its cluster begins among the line's characters
        std::int32_t advance = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        // HarfBuzz's flag that the shaping of the text in front of its cluster and of the text from there on may
        // depend on each other, so that the line cannot be cut there into two that are shaped apart.
        bool dependsOnBefore = false;
    };

    // Shapes a whole line, with the flags above, in the face, script and language asked for.
    using Shape = std::function<std::vector<Glyph>(std::span<const char32_t> line)>;

    // The glyphs of the line, each character of which is ASCII, in the face, script and language that `lineKind`
    // names: as shaping the whole of it with `shape` gives them. Valid until the next call.
    const std::vector<Glyph>& glyphsOf(std::string_view lineKind, std::span<const char32_t> line, const Shape& shape);

private:
    using Kept = std::map<std::string, std::vector<Glyph>, std::less<>>;

    // A kept line, how many characters of the one asked for it begins as, and how many it has.
    struct Neighbour {
        const std::vector<Glyph>* glyphs = nullptr;
        std::size_t shared = 0;
        std::size_t length = 0;
    };

    const std::vector<Glyph>* find(std::string_view key) const;
    Neighbour closestTo(std::string_view key, std::size_t kindLength) const;
    const std::vector<Glyph>& keep(std::string key, std::vector<Glyph> glyphs);
    bool splice(const Neighbour& before, std::string_view lineKind, std::span<const char32_t> line,
                const Shape& shape);

    // The newer lines, and those that were kept before the newer ones took their room: a lookup asks both.
    Kept newer;
    Kept older;
    std::size_t newerBytes = 0;
    std::string key;           // the latest, kept for its room
    std::vector<Glyph> result; // the latest, where it was spliced
};

} // namespace quelmar::host
