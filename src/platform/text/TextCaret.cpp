#include "platform/text/TextCaret.h"

#include "platform/services/TextService.h"
#include "platform/text/TextSegmenter.h"

#include <algorithm>
#include <cmath>

namespace quelmar {
namespace {

constexpr double SAME_PLACE = 1e-6; // pixels

// The pen at a byte offset of the run, from its edges; inside a cluster that hides its edges, shared out by bytes.
double penAt(const ShapedRun& shaped, std::size_t offset)
{
    const auto after = std::ranges::upper_bound(shaped.edges, offset, {}, &ClusterEdge::offset);
    if (after == shaped.edges.begin())
        return 0;
    const ClusterEdge& low = *std::prev(after);
    if (after == shaped.edges.end() || low.offset == offset)
        return low.pen;
    const double share = static_cast<double>(offset - low.offset) / static_cast<double>(after->offset - low.offset);
    return low.pen + share * (after->pen - low.pen);
}

// Whether the place between two runs stands at the end of the first, rather than at the start of the second. Between
// two runs of one direction both are the same spot. Where the directions differ, the two ends of the right-to-left
// runs between left-to-right text are two spots: the place before them stands after the left-to-right text before
// them, and the place after them before the left-to-right text after them; where the right-to-left runs begin or end
// the line, the place takes the spot that the line's end or start leaves free.
bool holdsEndOfRun(const PlacedSpan& ending, const PlacedSpan& starting, bool leftToRightBefore, bool leftToRightAfter)
{
    if (ending.span.rightToLeft == starting.span.rightToLeft)
        return false;
    return ending.span.rightToLeft ? !leftToRightBefore : leftToRightAfter;
}

} // namespace

LineCaret::LineCaret(TextService& fonts, const TextSegmenter& segmenter, std::string_view line,
                     std::span<const PlacedSpan> runs, Font font, int lineHeight)
{
    std::vector<const PlacedSpan*> logical;
    for (const PlacedSpan& run : runs)
        logical.push_back(&run);
    std::ranges::sort(logical, {}, [](const PlacedSpan* run) { return run->span.begin; });
    std::vector<std::optional<ShapedRun>> shaped(logical.size());
    const auto shapedOf = [&](std::size_t index) -> const ShapedRun& {
        if (!shaped[index])
            shaped[index] = fonts.shape(line, logical[index]->span, font, lineHeight);
        return *shaped[index];
    };

    // Whether a left-to-right run comes before or after a run in the text.
    std::vector<bool> leftToRightBefore(logical.size());
    std::vector<bool> leftToRightAfter(logical.size());
    for (std::size_t index = 1; index < logical.size(); ++index) {
        leftToRightBefore[index] = leftToRightBefore[index - 1] || !logical[index - 1]->span.rightToLeft;
        const std::size_t back = logical.size() - 1 - index;
        leftToRightAfter[back] = leftToRightAfter[back + 1] || !logical[back + 1]->span.rightToLeft;
    }

    std::vector<std::size_t> places{0};
    const std::vector<std::size_t> ends = segmenter.clusterEnds(line);
    places.insert(places.end(), ends.begin(), ends.end());
    std::size_t index = 0;
    for (const std::size_t place : logical.empty() ? std::vector<std::size_t>{} : places) {
        while (index + 1 < logical.size() && logical[index]->span.end <= place)
            ++index;
        const std::size_t holder = index > 0 && logical[index - 1]->span.end == place &&
                                           holdsEndOfRun(*logical[index - 1], *logical[index],
                                                         leftToRightBefore[index - 1], leftToRightAfter[index])
                                       ? index - 1
                                       : index;
        const PlacedSpan& run = *logical[holder];
        const double pen = penAt(shapedOf(holder), std::clamp(place, run.span.begin, run.span.end));
        stops.push_back({place, run.left + (run.span.rightToLeft ? run.advance - pen : pen)});
    }
    if (stops.empty())
        stops.push_back({0, 0});
}

const LineCaret::Stop& LineCaret::stopAt(std::size_t offset) const
{
    const auto after = std::ranges::upper_bound(stops, offset, {}, &Stop::offset);
    return after == stops.begin() ? stops.front() : *std::prev(after);
}

double LineCaret::at(std::size_t offset) const
{
    return stopAt(offset).x;
}

std::size_t LineCaret::nearest(double x) const
{
    const Stop* nearest = &stops.front();
    for (const Stop& stop : stops) {
        if (std::abs(stop.x - x) <= std::abs(nearest->x - x))
            nearest = &stop;
    }
    return nearest->offset;
}

std::optional<std::size_t> LineCaret::leftOf(std::size_t offset) const
{
    return beside(offset, -1);
}

std::optional<std::size_t> LineCaret::rightOf(std::size_t offset) const
{
    return beside(offset, 1);
}

std::size_t LineCaret::leftEnd() const
{
    return std::ranges::min(stops, {}, &Stop::x).offset;
}

std::size_t LineCaret::rightEnd() const
{
    return std::ranges::max(stops, {}, &Stop::x).offset;
}

// The place nearest on that side of the caret; of two on the same spot, the one nearer the caret in the text.
std::optional<std::size_t> LineCaret::beside(std::size_t offset, double direction) const
{
    const Stop& here = stopAt(offset);
    const Stop* best = nullptr;
    const auto distance = [&](const Stop& stop) { return (stop.x - here.x) * direction; };
    const auto apart = [&](const Stop& stop) {
        return stop.offset > here.offset ? stop.offset - here.offset : here.offset - stop.offset;
    };
    for (const Stop& stop : stops) {
        if (distance(stop) <= SAME_PLACE)
            continue;
        if (!best || distance(stop) < distance(*best) - SAME_PLACE ||
            (distance(stop) < distance(*best) + SAME_PLACE && apart(stop) < apart(*best)))
            best = &stop;
    }
    if (!best)
        return std::nullopt;
    return best->offset;
}

} // namespace quelmar
