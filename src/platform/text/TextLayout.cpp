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

    void addParagraph(std::size_t begin, std::size_t end, std::vector<TextLayout::Line>& lines)
    {
        paragraphBegin = begin;
        paragraphEnd = end;
        if (const auto whole = lineOf(begin, end, false); whole.width <= room + ROUNDING_SLACK) {
            lines.push_back(whole);
            return;
        }
        Points points = breakPoints(begin, end);
        points.push_back({end, end}); // the paragraph's end, where no hyphen is shown
        Points clusters;
        for (std::size_t start = begin; start < end;) {
            const BreakPoint point = nextBreak(start, end, points, clusters);
            if (point.end == end) {
                lines.push_back(lineOf(start, end, false));
                return;
            }
            lines.push_back(lineOf(start, point.end, true));
            start = point.nextBegin;
        }
        lines.push_back(lineOf(end, end, false)); // after a blank at the very end
    }

private:
    // Where the line from `start` ends: at the last point that fits, else inside the word, after as many of its
    // clusters as fit and at least one. `clusters` keeps those of a word that takes several lines.
    BreakPoint nextBreak(std::size_t start, std::size_t end, const Points& points, Points& clusters) const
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

    // Past the last point whose line from `start` fits, the widths growing with the line. The lines tried grow from
    // the shortest, so that finding where a line of a long text ends costs about as much as that line.
    Points::const_iterator pastFitting(Points::const_iterator first, Points::const_iterator last, std::size_t start,
                                       std::size_t paragraphEnd) const
    {
        const auto fits = [&](const BreakPoint& point) {
            return lineOf(start, point.end, point.end != paragraphEnd).width <= room + ROUNDING_SLACK;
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

    TextLayout::Line lineOf(std::size_t begin, std::size_t end, bool broken) const
    {
        const double hyphen = broken && endsInSoftHyphen(end) ? hyphenWidth() : 0;
        const ParagraphLine line{text.substr(paragraphBegin, paragraphEnd - paragraphBegin), begin - paragraphBegin,
                                 end - paragraphBegin, direction};
        return {begin,          end,         lineWidth(fonts, segmenter, line, font, lineHeight) + hyphen, hyphen,
                paragraphBegin, paragraphEnd};
    }

    bool endsInSoftHyphen(std::size_t end) const
    {
        return end >= SOFT_HYPHEN.size() && text.substr(end - SOFT_HYPHEN.size(), SOFT_HYPHEN.size()) == SOFT_HYPHEN;
    }

    double hyphenWidth() const { return lineWidth(fonts, segmenter, LINE_END_HYPHEN, font, lineHeight); }

    TextService& fonts;
    const TextSegmenter& segmenter;
    std::string_view text;
    Font font;
    int lineHeight;
    double room;
    ParagraphDirection direction;
    std::size_t paragraphBegin = 0; // of the paragraph being broken
    std::size_t paragraphEnd = 0;
};

} // namespace

ParagraphLine TextLayout::inParagraph(std::string_view text, std::size_t index) const
{
    const Line& line = lines[index];
    return {text.substr(line.paragraphBegin, line.paragraphEnd - line.paragraphBegin), line.begin - line.paragraphBegin,
            line.end - line.paragraphBegin, direction};
}

TextLayout layOutText(TextService& fonts, const TextSegmenter& segmenter, std::string_view text, Font font, int size,
                      std::optional<double> wrapWidth, ParagraphDirection direction)
{
    TextLayout layout;
    layout.lineHeight = lineHeight(font, size);
    layout.direction = direction;
    LineBreaker breaker(fonts, segmenter, text, font, layout.lineHeight, wrapWidth.value_or(INFINITY), direction);
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        breaker.addParagraph(begin, end, layout.lines);
        if (end == text.size())
            break;
        begin = end + 1;
    }
    double widest = 0;
    for (const auto& line : layout.lines)
        widest = std::max(widest, line.width);
    const double rounded = std::max(0.0, std::ceil(widest - ROUNDING_SLACK));
    layout.bounds = {rounded, static_cast<double>(layout.lines.size()) * layout.lineHeight};
    return layout;
}

double lineWidth(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                 int lineHeight)
{
    double width = 0;
    for (const TextSpan& run : segmenter.visualRuns(line))
        width += fonts.measure(line.text(), run, font, lineHeight);
    return width;
}

double lineWidth(TextService& fonts, const TextSegmenter& segmenter, std::string_view line, Font font, int lineHeight)
{
    return lineWidth(fonts, segmenter, ParagraphLine::whole(line), font, lineHeight);
}

double lineWidth(TextService& fonts, std::string_view line, Font font, int lineHeight)
{
    return lineWidth(fonts, TextSegmenter(), line, font, lineHeight);
}

LinePens::LinePens(TextService& fonts, const TextSegmenter& segmenter, const ParagraphLine& line, Font font,
                   int lineHeight)
    : fonts(fonts), line(line.text()), font(font), lineHeight(lineHeight)
{
    double left = 0;
    for (const TextSpan& run : segmenter.visualRuns(line)) {
        placed.push_back({run, left, fonts.measure(this->line, run, font, lineHeight)});
        left += placed.back().width;
    }
}

double LinePens::at(std::size_t offset) const
{
    const auto holder = std::find_if(placed.begin(), placed.end(), [&](const Placed& each) {
        return each.run.begin <= offset &&
               (offset < each.run.end || (each.run.end == line.size() && offset >= line.size()));
    });
    if (holder == placed.end())
        return afterLeftOut(offset);
    const TextSpan& run = holder->run;
    const double before = offset >= run.end
                              ? holder->width
                              : fonts.measure(line, {run.begin, offset, run.rightToLeft, run.script}, font, lineHeight);
    return holder->left + (run.rightToLeft ? holder->width - before : before);
}

// Inside marks that are left out, where the run before them ends.
double LinePens::afterLeftOut(std::size_t offset) const
{
    const Placed* before = nullptr;
    for (const Placed& each : placed)
        if (each.run.end <= offset && (!before || each.run.end > before->run.end))
            before = &each;
    if (!before)
        return 0;
    return before->left + (before->run.rightToLeft ? 0 : before->width);
}

} // namespace quelmar
