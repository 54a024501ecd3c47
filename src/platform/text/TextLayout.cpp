#include "platform/text/TextLayout.h"

#include "platform/services/TextService.h"
#include "platform/text/TextSegmenter.h"

#include <algorithm>
#include <cmath>

namespace quelmar {
namespace {

constexpr double ROUNDING_SLACK = 1e-6;
constexpr std::string_view SOFT_HYPHEN = "\u00AD";

// A place where a line may end, and where the next one then begins: after a blank, which neither line shows.
struct BreakPoint {
    std::size_t end = 0;
    std::size_t nextBegin = 0;
};

using Points = std::vector<BreakPoint>;

// The runs of a line as the segmenter cut them, shaped, added to `runs`, with the edges of each where they are wanted.
// Returns the line's width.
double shapeRuns(TextService& fonts, std::string_view line, const std::vector<TextSpan>& cut, Font font, int lineHeight,
                 std::vector<PlacedSpan>& runs, std::vector<std::vector<ClusterEdge>>* edges)
{
    double width = 0;
    for (const TextSpan& run : cut) {
        const ShapedRun& answer = fonts.shape(line, run, font, lineHeight);
        runs.push_back({run, width, answer.advance});
        width += answer.advance;
        if (edges)
            edges->push_back(answer.edges);
    }
    return width;
}

// The same for a line with the directions of its paragraph.
double shapeRuns(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                 int lineHeight, std::vector<PlacedSpan>& runs, std::vector<std::vector<ClusterEdge>>* edges)
{
    return shapeRuns(fonts, line.text(), segmenter.visualRuns(line), font, lineHeight, runs, edges);
}

// How far the pen has moved at each cluster edge of a paragraph shaped once, in logical order: the width of a piece
// is the difference of the pens at its ends. Within a cluster that hides its edges, the pen is shared out by bytes.
class PenMap {
public:
    PenMap(const std::vector<PlacedSpan>& runs, const std::vector<std::vector<ClusterEdge>>& runEdges)
    {
        std::vector<std::size_t> logical(runs.size());
        for (std::size_t index = 0; index < logical.size(); ++index)
            logical[index] = index;
        std::ranges::sort(logical, {}, [&](std::size_t index) { return runs[index].span.begin; });
        double before = 0;
        for (const std::size_t index : logical) {
            for (const ClusterEdge& edge : runEdges[index])
                edges.push_back({edge.offset, before + edge.pen});
            before += runs[index].advance;
        }
    }

    double at(std::size_t offset) const
    {
        const auto after = std::ranges::upper_bound(edges, offset, {}, &ClusterEdge::offset);
        if (after == edges.begin())
            return 0;
        const ClusterEdge& low = *std::prev(after);
        if (after == edges.end() || low.offset == offset)
            return low.pen;
        const double share = static_cast<double>(offset - low.offset) / static_cast<double>(after->offset - low.offset);
        return low.pen + share * (after->pen - low.pen);
    }

private:
    std::vector<ClusterEdge> edges; // byte offsets into the paragraph
};

class LineBreaker {
public:
    LineBreaker(TextService& fonts, const TextSegmenter& segmenter, std::string_view text, Font font, int lineHeight,
                double room, ParagraphDirection direction)
        : fonts(fonts),
          segmenter(segmenter),
          text(text),
          font(font),
          lineHeight(lineHeight),
          room(room),
          direction(direction)
    {
    }

    void addParagraph(std::size_t begin, std::size_t end, TextLayout& layout)
    {
        paragraphBegin = begin;
        paragraphEnd = end;
        const std::size_t firstRun = layout.runs.size();
        std::vector<std::vector<ClusterEdge>> edges;
        const double width = shapeRuns(fonts, segmenter, ParagraphLine::whole(paragraph(), direction), font, lineHeight,
                                       layout.runs, std::isinf(room) ? nullptr : &edges);
        if (width <= room + ROUNDING_SLACK) {
            layout.lines.push_back({begin, end, width, 0, firstRun, layout.runs.size() - firstRun});
            return;
        }
        const std::vector<PlacedSpan> whole(layout.runs.begin() + static_cast<std::ptrdiff_t>(firstRun),
                                            layout.runs.end());
        layout.runs.resize(firstRun);
        pens.emplace(whole, edges);
        Points points = breakPoints(begin, end);
        points.push_back({end, end}); // the paragraph's end, where no hyphen is shown
        Points clusters;
        std::vector<ByteRange> lines;
        for (std::size_t start = begin; start < end;) {
            const BreakPoint point = nextBreak(start, end, points, clusters);
            lines.push_back({start - begin, point.end - begin});
            if (point.end == end)
                break;
            start = point.nextBegin;
            if (start == end)
                lines.push_back({end - begin, end - begin}); // after a blank at the very end
        }
        addLines(lines, layout);
    }

    double hyphenWidth()
    {
        if (!hyphen)
            hyphen = lineWidth(fonts, segmenter, LINE_END_HYPHEN, font, lineHeight);
        return *hyphen;
    }

private:
    std::string_view paragraph() const { return text.substr(paragraphBegin, paragraphEnd - paragraphBegin); }

    // Where the line from `start` ends: at the last point that fits, else inside the word, after as many of its
    // clusters as fit and at least one. `clusters` keeps those of a word that takes several lines.
    BreakPoint nextBreak(std::size_t start, std::size_t end, const Points& points, Points& clusters)
    {
        const auto after = [](std::size_t offset, const BreakPoint& point) { return offset < point.end; };
        const auto next = std::upper_bound(points.begin(), points.end(), start, after);
        const auto fitting = pastFitting(next, points.end(), start, end);
        if (fitting != next)
            return *std::prev(fitting);

        if (clusters.empty() || clusters.back().end != next->end)
            clusters = clusterPoints(start, next->end);
        const auto within = std::upper_bound(clusters.cbegin(), clusters.cend(), start, after);
        return *std::prev(std::max(pastFitting(within, clusters.cend(), start, end), std::next(within)));
    }

    // Every blank past the paragraph's start, and each place that the breaking rules allow that follows no blank.
    Points breakPoints(std::size_t begin, std::size_t end) const
    {
        const std::string_view paragraph = text.substr(begin, end - begin);
        Points points;
        const auto allowed = segmenter.lineBreaks(paragraph);
        auto rule = allowed.begin();
        for (std::size_t offset = 1; offset < paragraph.size(); ++offset) {
            for (; rule != allowed.end() && *rule <= offset; ++rule)
                if (*rule == offset && paragraph[offset - 1] != ' ')
                    points.push_back({begin + offset, begin + offset});
            if (paragraph[offset] == ' ')
                points.push_back({begin + offset, begin + offset + 1});
        }
        return points;
    }

    // Between the clusters of a word that is wider than the room.
    Points clusterPoints(std::size_t begin, std::size_t end) const
    {
        Points points;
        for (const std::size_t offset : segmenter.clusterEnds(text.substr(begin, end - begin)))
            points.push_back({begin + offset, begin + offset});
        return points;
    }

    // Past the last point whose line from `start` fits, the widths growing with the line, as the paragraph's shaping
    // measures them. The lines tried grow from the shortest, so that finding where a line of a long text ends costs
    // about as much as the logarithm of that line.
    Points::const_iterator pastFitting(Points::const_iterator first, Points::const_iterator last, std::size_t start,
                                       std::size_t paragraphEnd)
    {
        const double startPen = pens->at(start - paragraphBegin);
        const auto fits = [&](const BreakPoint& point) {
            const double hyphen = point.end != paragraphEnd && endsInSoftHyphen(point.end) ? hyphenWidth() : 0;
            return pens->at(point.end - paragraphBegin) - startPen + hyphen <= room + ROUNDING_SLACK;
        };
        std::ptrdiff_t step = 1;
        auto low = first;
        auto high = first;
        while (high != last && fits(*high)) {
            low = std::next(high);
            high = std::next(low, std::min(step, std::distance(low, last)));
            step *= 2;
        }
        return std::partition_point(low, high, fits);
    }

    // The lines of the paragraph, with byte offsets into it; each but the last is broken, and shows a hyphen where it
    // ends after a soft one.
    void addLines(const std::vector<ByteRange>& lines, TextLayout& layout)
    {
        const auto cut = segmenter.visualRuns(paragraph(), direction, lines);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const std::size_t begin = paragraphBegin + lines[index].begin;
            const std::size_t end = paragraphBegin + lines[index].end;
            const bool broken = index + 1 < lines.size();
            const double hyphen = broken && endsInSoftHyphen(end) ? hyphenWidth() : 0;
            const std::size_t firstRun = layout.runs.size();
            const std::string_view line = text.substr(begin, end - begin);
            const double width = shapeRuns(fonts, line, cut[index], font, lineHeight, layout.runs, nullptr);
            layout.lines.push_back({begin, end, width + hyphen, hyphen, firstRun, layout.runs.size() - firstRun});
        }
    }

    bool endsInSoftHyphen(std::size_t end) const
    {
        return end >= SOFT_HYPHEN.size() && text.substr(end - SOFT_HYPHEN.size(), SOFT_HYPHEN.size()) == SOFT_HYPHEN;
    }

    TextService& fonts;
    const TextSegmenter& segmenter;
    std::string_view text;
    Font font;
    int lineHeight;
    double room;
    ParagraphDirection direction;
    std::optional<PenMap> pens; // of the paragraph being broken
    std::size_t paragraphBegin = 0;
    std::size_t paragraphEnd = 0;
    std::optional<double> hyphen;
};

} // namespace

TextLayout layOutText(TextService& fonts, const TextSegmenter& segmenter, std::string_view text, Font font, int size,
                      std::optional<double> wrapWidth, ParagraphDirection direction)
{
    TextLayout layout;
    layout.lineHeight = lineHeight(font, size);
    LineBreaker breaker(fonts, segmenter, text, font, layout.lineHeight, wrapWidth.value_or(INFINITY), direction);
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        breaker.addParagraph(begin, end, layout);
        if (end == text.size())
            break;
        begin = end + 1;
    }
    double widest = 0;
    for (const auto& line : layout.lines) {
        widest = std::max(widest, line.width);
        if (line.hyphen > 0)
            layout.hyphen = {{0, LINE_END_HYPHEN.size()}, 0, line.hyphen};
    }
    const double rounded = std::max(0.0, std::ceil(widest - ROUNDING_SLACK));
    layout.bounds = {rounded, static_cast<double>(layout.lines.size()) * layout.lineHeight};
    return layout;
}

ShapedLine shapeLine(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                     int lineHeight)
{
    ShapedLine shaped;
    shaped.width = shapeRuns(fonts, segmenter, line, font, lineHeight, shaped.runs, nullptr);
    return shaped;
}

ShapedLine shapeLine(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font,
                     int lineHeight)
{
    return shapeLine(fonts, segmenter, ParagraphLine::whole(line), font, lineHeight);
}

double lineWidth(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                 int lineHeight)
{
    return shapeLine(fonts, segmenter, line, font, lineHeight).width;
}

double lineWidth(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font, int lineHeight)
{
    return lineWidth(fonts, segmenter, ParagraphLine::whole(line), font, lineHeight);
}

double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight)
{
    return lineWidth(fonts, TextSegmenter(), line, font, lineHeight);
}

} // namespace quelmar
