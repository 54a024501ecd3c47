// Shaping one run of a line: the faces that text may be set in, and how a run is cut into pieces that each keep to
// one face and shaped with HarfBuzz.
#pragma once

#include "sdl/Fonts.h"

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace quelmar::host {

// 'Arab' as a script code.
inline constexpr ScriptCode scriptCode(const char (&tag)[5])
{
    return ScriptCode(static_cast<unsigned char>(tag[0])) << 24 | ScriptCode(static_cast<unsigned char>(tag[1])) << 16 |
           ScriptCode(static_cast<unsigned char>(tag[2])) << 8 | ScriptCode(static_cast<unsigned char>(tag[3]));
}

// The faces that the interface's fonts ask for, and the face of colour emoji. Text that they lack is set in the
// installed face that has it and is made for its script.
inline constexpr std::string_view SANS = "Source Sans Pro,Source Sans 3,PT Sans";
inline constexpr std::string_view ARIAL = "Liberation Sans,Arial";
inline constexpr std::string_view PICTURES = "Noto Color Emoji";

inline bool isBold(Font font)
{
    return font == Font::ArialBold || font == Font::SansBold;
}

// The language that a run of the script is written in, where the faces or the shaping differ by it ("" where they
// do not). Han is read as the language of `han`: Japanese, Korean or Chinese.
std::string_view languageOf(ScriptCode script, std::string_view han);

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

// Shapes one run: each stretch of one script in one face, the one asked for where it has the whole stretch, else
// the first that has; pictures in the colour face; and only what no face has cluster by cluster.
class Fonts::Shaper {
public:
    // `han` is the language that the line around the run gives Han in.
    Shaper(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft, ScriptCode script,
           std::string_view han);

    Shaped shape();

    // What `shape()` gives a run of ASCII that the face asked for has every glyph of, without cutting it into
    // clusters and stretches; none for any other run.
    static std::optional<Shaped> shapePlain(Fonts& fonts, Font font, const Characters& characters, bool rightToLeft,
                                            ScriptCode script, std::string_view han);

private:
    struct Segment {
        Typeface* face; // none for clusters that no face has
        ScriptCode script;
        std::size_t firstCluster;
        std::size_t endCluster;
        bool lacksMarks = false; // drawn without the marks that the face has no glyph for
    };

    // Clusters of one script, with the clusters without a script of their own among them.
    struct Stretch {
        ScriptCode script;
        std::size_t firstCluster;
        std::size_t endCluster;
    };

    std::vector<Stretch> stretches();
    ScriptCode ownScriptOf(std::size_t cluster);
    void choose(const Stretch& stretch, std::vector<Segment>& segments);
    Typeface* stretchFace(const Stretch& stretch);
    Typeface* clusterFace(const Stretch& stretch, std::size_t cluster, bool& lacksMarks);
    Typeface* found(std::span<const char32_t> characters, ScriptCode wanted);
    bool covers(Typeface& face, const Stretch& stretch, std::size_t cluster);
    void place(const Segment& segment, Shaped& shaped, double& pen);
    // The clusters from the first to the end shaped in the face, each range once: finding the face that has a
    // stretch shapes it, and that shaping is the one drawn when the face takes the whole stretch.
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
    ScriptCode script; // 0 where the run does not say, and each stretch's own is guessed
    std::string_view han;
    std::vector<std::size_t> starts;
    std::vector<bool> pictures;         // of each cluster
    std::vector<ScriptCode> ownScripts; // of each cluster, 0 for those without one; empty until asked

    using ShapingKey = std::tuple<Typeface*, std::size_t, std::size_t, ScriptCode>;
    std::map<ShapingKey, std::vector<FaceGlyph>> shapings;
    // Which clusters of the stretch that starts at the cluster a face has; by the face and the stretch's start.
    std::map<std::pair<Typeface*, std::size_t>, std::vector<bool>> coverage;
};

} // namespace quelmar::host
