// Shaping one run of a line: the faces that text may be set in, and how a run is cut into pieces that each keep to
// one face and shaped with HarfBuzz.
#pragma once

#include "sdl/Fonts.h"

#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace quelmar::host {

// 'Arab' as a script code.
inline constexpr ScriptCode scriptCode(const char (&tag)[5])
{
    return ScriptCode(static_cast<unsigned char>(tag[0])) << 24 | ScriptCode(static_cast<unsigned char>(tag[1])) << 16 |
           ScriptCode(static_cast<unsigned char>(tag[2])) << 8 | ScriptCode(static_cast<unsigned char>(tag[3]));
}

// The faces that the interface's fonts ask for, and the face of colour emoji.
inline constexpr std::string_view SANS = "Source Sans Pro,Source Sans 3,PT Sans";
inline constexpr std::string_view ARIAL = "Liberation Sans,Arial";
inline constexpr std::string_view PICTURES = "Noto Color Emoji";

// Tried after the face asked for: first those of the run's own script, then the others in this order.
struct Fallback {
    std::string_view families;
    ScriptCode script = 0; // 0 for many scripts
};
inline constexpr Fallback FALLBACKS[]{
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

inline bool isBold(Font font)
{
    return font == Font::ArialBold || font == Font::SansBold;
}

// A run's characters with their context, controls as blanks. `begin` and `end` mark the run among them.
struct Characters {
    std::vector<char32_t> all;
    std::size_t begin = 0;
    std::size_t end = 0;

    std::span<const char32_t> run() const { return std::span(all).subspan(begin, end - begin); }
};

// One glyph as HarfBuzz placed it, in the face's units.
struct FaceGlyph {
    std::uint32_t glyph;
    std::size_t character; // index into the characters given
    double advance;
    double x;
    double y;
};

// Shapes one run: its pieces of pictures and of text, each in the first face that has all its clusters.
class Fonts::Shaper {
public:
    Shaper(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft, ScriptCode script);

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
    const std::vector<FaceGlyph>& shapeOnce(Typeface& face, std::size_t firstCluster, std::size_t endCluster,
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
        std::vector<FaceGlyph> glyphs;
    };
    std::deque<Shaping> shapings; // which keeps its elements in place as it grows
};

} // namespace quelmar::host
