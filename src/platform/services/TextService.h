// The engine's fonts, as far as layout needs them.
//
// A run is a piece of one line in one script and one direction, as `TextSegmenter` cuts and orders it: its bytes are
// a range of the line, which is context for the letters that join across the run's ends. The engine shapes a run as
// one piece, in faces of its own choosing, with kerning and ligatures, and answers once with all that layout needs:
// how far the pen moves, and where it stands at each edge between the run's clusters. Caret stops, breaks inside a
// word and the draw list all come from that answer; nothing asks for a prefix.
//
// The answer must depend only on the font, the line height, the run's direction and script, and its bytes with the
// few characters around them that shaping looks at, so that the engine may keep it and answer the same run again
// from memory. Lengths are pixels at that line height, which is a font's size (see `lineHeight`). Text carries no
// language: the engine guesses it from the script and the characters.
//
// The draw list gives each line with its runs in visual order as they were shaped here (`TextRun::runs`), so that
// the engine draws run after run from the rectangle's left without cutting the line again. Both sides read invalid
// UTF-8 with `utf8::next`: each maximal ill-formed piece is one U+FFFD.
#pragma once

#include "platform/gui/Font.h"
#include "platform/text/TextRuns.h"

#include <string_view>
#include <vector>

namespace quelmar {

// A place between two clusters of a run, where a caret may stand and a word may be cut.
struct ClusterEdge {
    std::size_t offset = 0; // a byte offset into the line
    double pen = 0;         // how far the pen has moved from the run's start, in the run's direction
};

struct ShapedRun {
    double advance = 0;
    // In logical order, from the run's begin (pen 0) to its end (pen `advance`), the pen never going back. A cluster
    // that the faces draw as one glyph, as a ligature, may hide the edges inside it.
    std::vector<ClusterEdge> edges;
};

class TextService {
public:
    virtual ~TextService() = default;

    // The run of the line, shaped. Valid until the next call. The characters that are ignorable by default,
    // such as a soft hyphen and `ISOLATE_BEGIN`, take no room.
    virtual const ShapedRun& shape(std::string_view line, const TextSpan& run, Font font, int lineHeight) = 0;

    // Whether the text may be shown in a label. A refused text reads back as "Label".
    virtual bool accepts(std::string_view /*text*/) { return true; }
};

} // namespace quelmar
