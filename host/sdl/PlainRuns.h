// Lines of ASCII as HarfBuzz shaped them whole, kept so that a line that begins as one shaped shortly before and then
// differs is shaped only from where HarfBuzz says that the two sides shape apart: a score that counts up, or a line
// that is being typed, is shaped a character or two at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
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
    using Kept = std::unordered_map<std::string, std::vector<Glyph>>;
    using Line = Kept::value_type;

    // The lines asked for most recently, which the next line is likeliest to begin as.
    static constexpr std::size_t RECENT_LINES = 8;

    const Line* find(const std::string& lineKey) const;
    const Line* closestRecent(std::size_t kindLength) const;
    const Line& keep(std::string lineKey, std::vector<Glyph> glyphs);
    void noteRecent(const Line& line);
    bool splice(const Line& before, std::size_t kindLength, std::span<const char32_t> line, const Shape& shape,
                std::vector<Glyph>& spliced);

    // The newer lines, and those that were kept before the newer ones took their room: a lookup asks both.
    Kept newer;
    Kept older;
    std::size_t newerBytes = 0;
    std::array<const Line*, RECENT_LINES> recent{}; // null where there is none yet
    std::size_t nextRecent = 0;                     // the one that the next new line takes the place of
    std::string key;                                // the latest, kept for its room
    std::string restKey;                            // likewise
};

} // namespace quelmar::host
