#include "sdl/Fonts.h"

#include "platform/text/Utf8.h"
#include "sdl/Shaper.h"

#include <algorithm>
#include <cmath>

namespace quelmar::host {
namespace {

constexpr double TALLEST_LINE = 1.3; // ems; some faces count their leading into the ascent and descent
constexpr int PHASES = Typeface::OVERSAMPLING;
constexpr std::size_t CONTEXT_LENGTH = 5; // characters on either side of a run that shaping looks at
constexpr std::size_t CONTEXT_BYTES = 4 * CONTEXT_LENGTH;
constexpr std::size_t SHAPED_RUNS_KEPT = 8192;

bool isControl(char32_t character)
{
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

// Decoded as the interface decodes it; with where each character begins, when asked, counted from the text's start.
void appendDecoded(std::vector<char32_t>& to, std::string_view text, std::vector<std::size_t>* starts = nullptr)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (starts)
            starts->push_back(offset);
        const char32_t character = utf8::next(text, offset);
        to.push_back(isControl(character) ? U' ' : character);
    }
    if (starts)
        starts->push_back(text.size());
}

// The pen at the start of each cluster that the glyphs show, in logical order, from the run's start in its direction,
// and the run's end. `starts` holds the byte at which each of the run's characters begins, and its end.
std::vector<ClusterEdge> edgesOf(const Fonts::Shaped& shaped, bool rightToLeft, const std::vector<std::size_t>& starts)
{
    std::vector<double> pens(starts.size(), INFINITY); // by character, where a cluster begins
    for (const Fonts::Placed& placed : shaped.glyphs) {
        const double pen = rightToLeft ? shaped.advance - (placed.pen + placed.advance) : placed.pen;
        if (placed.character < pens.size())
            pens[placed.character] = std::min(pens[placed.character], pen);
    }
    std::vector<ClusterEdge> edges{{0, 0}};
    for (std::size_t character = 1; character + 1 < starts.size(); ++character) {
        if (std::isfinite(pens[character]))
            edges.push_back({starts[character], std::clamp(pens[character], edges.back().pen, shaped.advance)});
    }
    edges.push_back({starts.back(), shaped.advance});
    return edges;
}

// The room around a glyph's box for what sticks out of it.
int marginFor(int lineHeight)
{
    return lineHeight / 4 + 1;
}

// A little more ink in half-covered pixels keeps thin strokes from looking washed out.
Pixel inkFor(double coverage)
{
    constexpr double CONTRAST = 0.3;
    return toPixel(WHITE, coverage + CONTRAST * coverage * (1 - coverage));
}

// The bytes of a run, and those around it that shaping looks at, which start and end on characters.
struct RunBytes {
    std::size_t before = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t after = 0;
};

RunBytes runBytesOf(std::string_view line, const TextSpan& run)
{
    RunBytes bytes;
    bytes.end = std::min(run.end, line.size());
    bytes.begin = std::min(run.begin, bytes.end);
    bytes.before = bytes.begin > CONTEXT_BYTES ? bytes.begin - CONTEXT_BYTES : 0;
    while (bytes.before < bytes.begin && (static_cast<unsigned char>(line[bytes.before]) & 0xC0) == 0x80)
        ++bytes.before;
    bytes.after = bytes.end + utf8::prefix(line.substr(bytes.end), CONTEXT_BYTES).size();
    return bytes;
}

// Into `key`, whose room is used again.
void writeRunKey(std::string& key, std::string_view line, const TextSpan& run, Font font)
{
    const RunBytes bytes = runBytesOf(line, run);
    key.assign({static_cast<char>(font), static_cast<char>(run.rightToLeft)});
    const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(run.script);
    append(bytes.begin - bytes.before);
    append(bytes.end - bytes.begin);
    key.append(line.substr(bytes.before, bytes.after - bytes.before));
}

} // namespace

Fonts::Fonts() : shelf(facesInOrder()), pictureWorker(PICTURES) {}

Fonts::~Fonts() = default;

std::vector<FaceShelf::Wanted> Fonts::facesInOrder()
{
    std::vector<FaceShelf::Wanted> order{{SANS, false}, {SANS, true}, {ARIAL, false}, {ARIAL, true}};
    for (const Fallback& fallback : FALLBACKS) {
        order.push_back({fallback.families, false});
        if (fallback.families != PICTURES)
            order.push_back({fallback.families, true});
    }
    return order;
}

const ShapedRun& Fonts::shape(std::string_view line, const TextSpan& run, Font font, int lineHeight)
{
    const Shaped& shaped = shape(line, run, font);
    answer.advance = shaped.advance * lineHeight;
    answer.edges.resize(shaped.edges.size());
    const std::size_t begin = std::min(run.begin, line.size());
    std::ranges::transform(shaped.edges, answer.edges.begin(), [&](const ClusterEdge& edge) {
        return ClusterEdge{begin + edge.offset, edge.pen * lineHeight};
    });
    return answer;
}

const Fonts::Shaped& Fonts::shape(std::string_view line, const TextSpan& run, Font font)
{
    writeRunKey(runKey, line, run, font);
    if (const auto found = runIndex.find(std::string_view(runKey)); found != runIndex.end()) {
        runs.splice(runs.begin(), runs, found->second);
        return found->second->second;
    }
    Shaped shaped = shapeAnew(line, run, font);
    writeRunKey(runKey, line, run, font); // shaping may have shaped replacement characters under their own key
    if (runs.size() >= SHAPED_RUNS_KEPT) {
        runIndex.erase(runs.back().first);
        runs.pop_back();
    }
    runs.emplace_front(runKey, std::move(shaped));
    runIndex.emplace(runs.front().first, runs.begin());
    return runs.front().second;
}

Fonts::Shaped Fonts::shapeAnew(std::string_view line, const TextSpan& run, Font font)
{
    const RunBytes bytes = runBytesOf(line, run);
    std::vector<char32_t> before;
    appendDecoded(before, line.substr(bytes.before, bytes.begin - bytes.before));
    Characters characters;
    const std::size_t kept = std::min(before.size(), CONTEXT_LENGTH);
    characters.all.assign(before.end() - static_cast<std::ptrdiff_t>(kept), before.end());
    characters.begin = characters.all.size();
    std::vector<std::size_t> starts;
    appendDecoded(characters.all, line.substr(bytes.begin, bytes.end - bytes.begin), &starts);
    characters.end = characters.all.size();
    std::vector<char32_t> after;
    appendDecoded(after, line.substr(bytes.end, bytes.after - bytes.end));
    characters.all.insert(characters.all.end(), after.begin(),
                          after.begin() + static_cast<std::ptrdiff_t>(std::min(after.size(), CONTEXT_LENGTH)));
    if (characters.begin == characters.end)
        return {.edges = {{0, 0}}};
    Shaped shaped = Shaper(*this, font, characters, run.rightToLeft, run.script).shape();
    shaped.edges = edgesOf(shaped, run.rightToLeft, starts);
    return shaped;
}

bool Fonts::collectPictures()
{
    const std::vector<PictureWorker::Drawn> drawn = pictureWorker.takeDrawn();
    for (const PictureWorker::Drawn& picture : drawn) {
        const auto waiting = waitingPictures.find(picture.ticket);
        const CellKey key = waiting->second;
        waitingPictures.erase(waiting);
        askedPictures.erase(key);
        if (!cells.find(key))
            cells.add(key, {picture.glyph.bitmap, picture.glyph.left, picture.glyph.top});
    }
    return !drawn.empty();
}

void Fonts::finishPictures()
{
    pictureWorker.finish();
}

void Fonts::askForPicture(const CellKey& key, const Placed& placed, int lineHeight)
{
    missed = true;
    if (!askedPictures.insert(key).second)
        return;
    waitingPictures.emplace(nextTicket, key);
    pictureWorker.request(nextTicket++, placed.glyph, styleOf(std::get<Font>(key)).em * lineHeight);
}

void Fonts::drawLine(Bitmap& letters, Bitmap& pictures, Vec2 corner, const TextRun& line)
{
    collectPictures();
    const Font font = line.font;
    const int lineHeight = line.lineHeight;
    const int margin = marginFor(lineHeight);
    const double baseline = std::round(corner.Y + styleOf(font).baseline * lineHeight);
    for (const PlacedSpan& run : line.runs) {
        const double runStart = corner.X + run.left;
        if (runStart >= letters.width() + margin)
            break;
        if (runStart + run.advance < -margin)
            continue;
        const Shaped& shaped = shape(line.text, run.span, font);
        for (const Placed& placed : shaped.glyphs) {
            const double start = std::round((runStart + placed.x * lineHeight) * PHASES) / PHASES;
            if (start < -2 * lineHeight || start > letters.width() + margin)
                continue;
            const bool colored = placed.face->isColored();
            const int phase = colored ? 0 : static_cast<int>((start - std::floor(start)) * PHASES);
            const CellKey key{font, lineHeight, placed.face, placed.glyph, phase};
            const Cell* cell =
                colored ? cells.find(key) : &cells.get(key, [&] { return drawCell(placed, font, lineHeight, phase); });
            if (!cell) {
                askForPicture(key, placed, lineHeight);
                continue;
            }
            if (cell->bitmap.area().isEmpty())
                continue;
            const Vec2 at{std::floor(start) + cell->left, baseline - std::round(placed.y * lineHeight) + cell->top};
            Bitmap* target = &letters;
            if (colored) {
                if (pictures.area() != letters.area())
                    pictures = Bitmap(letters.width(), letters.height());
                target = &pictures;
            }
            target->draw({cell->bitmap.area().rect().moved(at), target->area()}, cell->bitmap, toPixel(WHITE));
        }
    }
}

Fonts::Style& Fonts::styleOf(Font font)
{
    Style& style = styles[static_cast<std::size_t>(font)];
    if (!style.face) {
        style.face = &shelf.get(font == Font::Sans || font == Font::SansBold ? SANS : ARIAL, isBold(font));
        const double height = style.face->ascent() + style.face->descent();
        style.em = 1 / std::min(height, TALLEST_LINE);
        style.baseline = 0.5 + (style.face->ascent() - height / 2) * style.em;
    }
    return style;
}

// The outline with its corner from the pen's pixel on the baseline, `phase` oversampled pixels to the right.
Fonts::Cell Fonts::drawCell(const Placed& placed, Font font, int lineHeight, int phase)
{
    const Typeface::Glyph glyph = placed.face->draw(placed.glyph, styleOf(font).em * lineHeight);
    const int left = glyph.left + phase; // oversampled pixels from the pen's pixel
    const int cellLeft = static_cast<int>(std::floor(static_cast<double>(left) / PHASES));
    const int inside = left - cellLeft * PHASES;
    Cell cell{Bitmap((inside + glyph.bitmap.width() + PHASES - 1) / PHASES, glyph.bitmap.height()), cellLeft,
              glyph.top};
    for (int y = 0; y < cell.bitmap.height(); ++y) {
        const Pixel* source = glyph.bitmap.row(y);
        for (int x = 0; x < cell.bitmap.width(); ++x) {
            const int begin = x * PHASES - inside;
            std::uint32_t coverage = 0;
            for (int at = std::max(begin, 0); at < std::min(begin + PHASES, glyph.bitmap.width()); ++at)
                coverage += source[at] >> 24;
            cell.bitmap.row(y)[x] = coverage == 0 ? 0 : inkFor(coverage / (255.0 * PHASES));
        }
    }
    return cell;
}

} // namespace quelmar::host
