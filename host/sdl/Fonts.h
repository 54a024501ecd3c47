// The real fonts: runs shaped with HarfBuzz for layout, and drawn glyph by glyph exactly where shaping put them.
#pragma once

#include "platform/gui/DrawList.h"
#include "platform/services/TextService.h"
#include "sdl/BitmapCache.h"
#include "sdl/FaceShelf.h"
#include "sdl/PictureWorker.h"
#include "sdl/PlainRuns.h"

#include <list>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

struct UBreakIterator; // NOLINT: the name that ICU gives it
struct hb_buffer_t;    // NOLINT: the name that HarfBuzz gives it

namespace quelmar::host {

// Faces are opened on a thread of their own from the start, in the order in which they are likely to be needed.
// Control characters are blanks.
class Fonts : public TextService {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    ~Fonts() override;

    const ShapedRun& shape(std::string_view line, const TextSpan& run, Font font, int lineHeight) override;

    // Draws one line with the corner of its line box at `corner`, each of its runs from where layout placed it and
    // as it was shaped there: letters in white onto `letters`, for the caller to colour, and glyphs that have colours
    // of their own onto `pictures`, which is made as large at the first of them.
    void drawLine(Bitmap& letters, Bitmap& pictures, Vec2 corner, const TextRun& line);

    // Ends a frame, so that the glyphs' cache is sized to what one frame draws.
    void endFrame() { cells.endFrame(); }

    // Colour glyphs are drawn away from the frame and left out of it until they are ready. Whether a line drawn since
    // the last call left one out.
    bool missedPictures() { return std::exchange(missed, false); }
    // Whether glyphs that were left out have become ready since the last call.
    bool collectPictures();
    bool awaitsPictures() const { return !askedPictures.empty(); }
    // Waits until every glyph that was left out is ready.
    void finishPictures();

    // One glyph of a shaped run. Lengths are fractions of the line height, from the run's start, left to right.
    struct Placed {
        Typeface* face = nullptr;
        std::uint32_t glyph = 0;
        double x = 0;
        double y = 0;              // upwards
        std::size_t character = 0; // where its cluster begins among the run's characters
        double pen = 0;            // before the glyph, which `x` is offset from
        double advance = 0;
    };

    struct Shaped {
        std::vector<Placed> glyphs;
        double advance = 0;
        std::vector<ClusterEdge> edges; // byte offsets from the run's start
    };

    // Valid until the next call.
    const Shaped& shape(std::string_view line, const TextSpan& run, Font font);

private:
    struct Style {
        Typeface* face = nullptr;
        double em = 0;
        double baseline = 0;
    };

    struct Cell {
        Bitmap bitmap;
        int left = 0; // from the pen's pixel and the baseline
        int top = 0;
        std::size_t bytes() const { return bitmap.bytes(); }
    };

    class Shaper;
    friend class Shaper;

    struct CloseBreaks {
        void operator()(UBreakIterator* breaks) const;
    };
    // Null where the rules cannot be opened: each character is then a cluster of its own.
    UBreakIterator* clusterRules();

    struct DestroyBuffer {
        void operator()(hb_buffer_t* buffer) const;
    };
    // Kept from one shaping to the next, since making one costs more than shaping a short run.
    hb_buffer_t* shapingBuffer();

    // The room that a run is decoded into while it is shaped, used again from run to run.
    struct Decoding;

    using CellKey = std::tuple<Font, int, const Typeface*, std::uint32_t, int>; // line height, glyph, quarter pixel

    static std::vector<FaceShelf::Wanted> facesInOrder();
    static std::vector<FaceShelf::Likely> likelyScripts();
    Style& styleOf(Font font);
    Shaped shapeAnew(std::string_view line, const TextSpan& run, Font font, std::string_view han);
    static void decode(Decoding& decoding, std::string_view line, const TextSpan& run);
    void keepRun(std::string key, Shaped shaped);
    Cell drawCell(const Placed& placed, Font font, int lineHeight, int phase);

    void askForPicture(const CellKey& key, const Placed& placed, int lineHeight);

    FaceShelf shelf;
    PictureWorker pictureWorker;
    std::map<std::uint64_t, CellKey> waitingPictures; // by ticket
    std::set<CellKey> askedPictures;
    std::uint64_t nextTicket = 0;
    bool missed = false;
    std::array<Style, 5> styles;
    // By the font, the run's direction, script and language of Han, and its bytes with their context.
    std::list<std::pair<std::string, Shaped>> runs; // the most recently used first
    std::size_t runBytes = 0;                       // that the runs take
    std::unordered_map<std::string_view, std::list<std::pair<std::string, Shaped>>::iterator> runIndex;
    std::string runKey;  // the latest, kept for its room
    ShapedRun answer;    // the latest, kept for its room
    PlainRuns plainRuns; // whole lines of ASCII as HarfBuzz shaped them, which lines that begin alike are spliced from
    BitmapCache<CellKey, Cell> cells{4 << 20, BitmapCache<CellKey, Cell>::Budget::GrowsWithFrames};
    std::unique_ptr<UBreakIterator, CloseBreaks> clusterBreaks;
    std::unique_ptr<hb_buffer_t, DestroyBuffer> shapingRoom;
    std::unique_ptr<Decoding> decodingRoom; // taken while a run is shaped, so that one shaped meanwhile makes its own
};

} // namespace quelmar::host
