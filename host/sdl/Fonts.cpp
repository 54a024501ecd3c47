#include "sdl/Fonts.h"

#include "platform/text/Utf8.h"
#include "sdl/Shaper.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>

namespace quelmar::host {
namespace {

constexpr double TALLEST_LINE = 1.3; // ems; some faces count their leading into the ascent and descent
constexpr int PHASES = Typeface::OVERSAMPLING;
constexpr std::size_t CONTEXT_LENGTH = 5; // characters on either side of a run that shaping looks at
constexpr std::size_t CONTEXT_BYTES = 4 * CONTEXT_LENGTH;
constexpr std::size_t SHAPED_RUN_BYTES = 8 << 20; // the most that shaped runs are kept in
constexpr std::size_t BYTES_PER_RUN = 128;        // kept for each run besides its key and glyphs
constexpr std::size_t KEPT_ROOM = 1024;           // characters that the room for shaping is kept for
constexpr std::size_t HAN_CONTEXT_BYTES = 256;    // looked at on either side of a run for what its Han is
constexpr std::string_view CHINESE = "zh-cn";     // what Han is read as where nothing around it says otherwise
constexpr unsigned char FIRST_LEAD_OF_HAN = 0xE3; // the UTF-8 lead byte of U+3000, below every ideograph
constexpr ScriptCode HAN = 'H' << 24 | 'a' << 16 | 'n' << 8 | 'i';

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
// and the run's end. `starts` holds the byte at which each of the run's characters begins, and its end; `pens` is
// room for where a cluster begins at each character.
std::vector<ClusterEdge> edgesOf(const Fonts::Shaped& shaped, bool rightToLeft, const std::vector<std::size_t>& starts,
                                 std::vector<double>& pens)
{
    pens.assign(starts.size(), INFINITY);
    for (const Fonts::Placed& placed : shaped.glyphs) {
        const double pen = rightToLeft ? shaped.advance - (placed.pen + placed.advance) : placed.pen;
        if (placed.character < pens.size())
            pens[placed.character] = std::min(pens[placed.character], pen);
    }
    std::vector<ClusterEdge> edges;
    edges.reserve(starts.size()); // an edge a character at the most, and the end
    edges.push_back({0, 0});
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

// Han beside kana is Japanese and beside hangul Korean, else Chinese. A run that says it is of another script holds
// no Han, nor does one that does not say and has no character from U+3000 on.
std::string_view hanLanguageOf(std::string_view line, const TextSpan& run)
{
    if (run.script != 0 && run.script != HAN)
        return {};
    const RunBytes bytes = runBytesOf(line, run);
    const std::string_view inside = line.substr(bytes.begin, bytes.end - bytes.begin);
    if (run.script == 0 &&
        std::ranges::none_of(inside, [](char byte) { return static_cast<unsigned char>(byte) >= FIRST_LEAD_OF_HAN; }))
        return {};
    std::size_t offset = bytes.begin > HAN_CONTEXT_BYTES ? bytes.begin - HAN_CONTEXT_BYTES : 0;
    while (offset < bytes.begin && (static_cast<unsigned char>(line[offset]) & 0xC0) == 0x80)
        ++offset;
    const std::string_view around = line.substr(0, std::min(line.size(), bytes.end + HAN_CONTEXT_BYTES));
    while (offset < around.size()) {
        UErrorCode status = U_ZERO_ERROR;
        switch (uscript_getScript(static_cast<UChar32>(utf8::next(around, offset)), &status)) {
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA: return "ja";
        case USCRIPT_HANGUL: return "ko";
        default: break;
        }
    }
    return CHINESE;
}

// Into `key`, whose room is used again.
void writeRunKey(std::string& key, std::string_view line, const TextSpan& run, Font font, std::string_view han)
{
    const RunBytes bytes = runBytesOf(line, run);
    key.assign({static_cast<char>(font), static_cast<char>(run.rightToLeft)});
    key.append(han);
    key.push_back('\0');
    const auto append = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(run.script);
    append(bytes.begin - bytes.before);
    append(bytes.end - bytes.begin);
    key.append(line.substr(bytes.before, bytes.after - bytes.before));
}

} // namespace

Fonts::Fonts() : shelf(facesInOrder(), likelyScripts()), pictureWorker(shelf.finder().named(PICTURES, false)) {}

Fonts::~Fonts() = default;

std::vector<FaceShelf::Wanted> Fonts::facesInOrder()
{
    return {{SANS, false}, {SANS, true}, {ARIAL, false}, {ARIAL, true}, {PICTURES, false}};
}

// The scripts whose faces are opened ahead, so that the first line in one seldom waits for its face to open.
std::vector<FaceShelf::Likely> Fonts::likelyScripts()
{
    struct Letter {
        ScriptCode script;
        char32_t letter;
    };
    static constexpr Letter LETTERS[]{
        {scriptCode("Hani"), U'中'}, {scriptCode("Arab"), U'ب'}, {scriptCode("Hebr"), U'ש'}, {scriptCode("Deva"), U'न'},
        {scriptCode("Thai"), U'ส'},  {scriptCode("Beng"), U'ন'}, {scriptCode("Taml"), U'வ'}, {scriptCode("Telu"), U'న'},
        {scriptCode("Knda"), U'ನ'},  {scriptCode("Mlym"), U'ന'}, {scriptCode("Gujr"), U'ન'}, {scriptCode("Guru"), U'ਸ'},
        {scriptCode("Orya"), U'ନ'},  {scriptCode("Sinh"), U'ආ'}, {scriptCode("Laoo"), U'ສ'}, {scriptCode("Khmr"), U'ស'},
        {scriptCode("Mymr"), U'မ'},  {scriptCode("Ethi"), U'ሰ'},
    };
    std::vector<FaceShelf::Likely> likely;
    for (const Letter& letter : LETTERS)
        likely.push_back({letter.script, languageOf(letter.script, CHINESE), letter.letter});
    return likely;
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
    const std::string_view han = hanLanguageOf(line, run);
    writeRunKey(runKey, line, run, font, han);
    if (const auto found = runIndex.find(std::string_view(runKey)); found != runIndex.end()) {
        runs.splice(runs.begin(), runs, found->second);
        return found->second->second;
    }
    std::string key = runKey; // copied, since shaping writes the keys of the replacement characters that it shapes
    keepRun(std::move(key), shapeAnew(line, run, font, han));
    return runs.front().second;
}

// Letting go of the least recently used until the runs fit their bytes; the latest is kept whatever its size, since
// the caller holds it until the next call.
void Fonts::keepRun(std::string key, Shaped shaped)
{
    const auto bytesOf = [](const std::pair<std::string, Shaped>& entry) {
        const Shaped& shaped = entry.second;
        return entry.first.size() + shaped.glyphs.capacity() * sizeof(Placed) +
               shaped.edges.capacity() * sizeof(ClusterEdge) + BYTES_PER_RUN;
    };
    runs.emplace_front(std::move(key), std::move(shaped));
    runIndex.emplace(runs.front().first, runs.begin());
    runBytes += bytesOf(runs.front());
    while (runBytes > SHAPED_RUN_BYTES && runs.size() > 1) {
        runBytes -= bytesOf(runs.back());
        runIndex.erase(runs.back().first);
        runs.pop_back();
    }
}

// A run's characters with their context, where each of the run's characters begins among its bytes, and the pen at
// each.
struct Fonts::Decoding {
    Characters characters;
    std::vector<std::size_t> starts;
    std::vector<double> pens;
};

void Fonts::decode(Decoding& decoding, std::string_view line, const TextSpan& run)
{
    const RunBytes bytes = runBytesOf(line, run);
    std::vector<char32_t>& all = decoding.characters.all;
    all.clear();
    appendDecoded(all, line.substr(bytes.before, bytes.begin - bytes.before));
    all.erase(all.begin(), all.end() - static_cast<std::ptrdiff_t>(std::min(all.size(), CONTEXT_LENGTH)));
    decoding.characters.begin = all.size();
    decoding.starts.clear();
    appendDecoded(all, line.substr(bytes.begin, bytes.end - bytes.begin), &decoding.starts);
    decoding.characters.end = all.size();
    appendDecoded(all, line.substr(bytes.end, bytes.after - bytes.end));
    all.resize(std::min(all.size(), decoding.characters.end + CONTEXT_LENGTH));
}

Fonts::Shaped Fonts::shapeAnew(std::string_view line, const TextSpan& run, Font font, std::string_view han)
{
    // A run shaped while this one is, as the replacement characters of clusters that no face has are, makes its own.
    std::unique_ptr<Decoding> decoding = decodingRoom ? std::move(decodingRoom) : std::make_unique<Decoding>();
    decode(*decoding, line, run);
    const Characters& characters = decoding->characters;
    Shaped shaped;
    if (characters.begin == characters.end) {
        shaped.edges = {{0, 0}};
    } else {
        std::optional<Shaped> plain = Shaper::shapePlain(*this, font, characters, run.rightToLeft, run.script, han);
        shaped = plain ? std::move(*plain) : Shaper(*this, font, characters, run.rightToLeft, run.script, han).shape();
        shaped.edges = edgesOf(shaped, run.rightToLeft, decoding->starts, decoding->pens);
    }
    if (characters.all.size() <= KEPT_ROOM)
        decodingRoom = std::move(decoding);
    else
        shapingRoom.reset(); // which has grown as large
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
