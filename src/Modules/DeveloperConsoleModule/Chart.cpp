/*
 * Draws a statistic's points as bars that keep a fixed slot inside a holder, and moves the holder
 * to bring the newest into view. Bar frames are recycled once the graph is full. A new point is
 * drawn at the present scale, then the holder glides on, and the bars are redrawn if the largest
 * kept value has changed the scale. The statistic must already hold the point when the chart is
 * told of it.
 */
#include "Modules/DeveloperConsoleModule/Chart.h"

namespace quelmar::console {
namespace {

constexpr double BAR_WIDTH = 4;
constexpr double SLOT_WIDTH = BAR_WIDTH + 1;
constexpr double GRAPH_WIDTH = Style::ChartWidth - 2 * Style::BorderSize;
constexpr std::size_t SLOT_COUNT = Statistic::MAX_POINTS;
static_assert(SLOT_COUNT * SLOT_WIDTH >= GRAPH_WIDTH, "The points that are kept must fill the graph");

constexpr double DIRECTION = Style::ChartGraphDirection;
constexpr double TALLEST_BAR = 0.95; // of the graph's height
constexpr double SMALLEST_RESCALE = 1e-7;
constexpr Color BAR_COLOR{0, 0.5, 1};
constexpr Motion GLIDE{Curve::Sine, Ease::Out, 0.25};

struct Notch {
    std::size_t everySlots;
    double height;
};

// From coarse to fine, because the first entry that divides the slot wins: slot 30 gets 12 pixels,
// slot 0 gets 24, and slot 7 none.
constexpr std::array<Notch, 4> NOTCHES{{{60, 24}, {30, 12}, {15, 4}, {5, 1}}};

} // namespace

Chart::Chart(const Primitives& make, const Statistic& statistic, const ChartKind& kind)
    : Frame(make.Frame({prop::Name = "Chart", prop::Size = {0, Style::ChartWidth, 0, Style::ChartHeight}})),
      make(make),
      statistic(statistic),
      kind(kind),
      current(make.InvisibleTextLabel({
          prop::Name = "Current",
          prop::Position = {0, 4, 0, Style::ChartTitleHeight + 1},
          prop::Size = {1, -4, 0, 20},
          prop::FontSize = 14,
      })),
      holder(make.FolderFrame({prop::Name = "Body", prop::Size = {0, BAR_WIDTH, 1, 0}}))
{
    const auto title = make.InvisibleTextLabel({
        prop::Name = "Title",
        prop::Position = {0, 4, 0, 0},
        prop::Size = {1, -4, 1, 0},
        prop::Text = kind.title.empty() ? statistic.Name : kind.title,
        prop::FontSize = 18,
    });
    Set(Frame, {current, makeGraph(),
                make.Frame({
                    prop::Name = "Bar",
                    prop::Size = {1, 0, 0, Style::ChartTitleHeight},
                    title,
                })});

    for (const Point& point : statistic.Stats)
        addBar(point);
    showNewest(AT_ONCE);
}

void Chart::OnPointAdded()
{
    addBar(statistic.Stats.back());
    showNewest(GLIDE);
}

Ref<Frame> Chart::makeGraph() const
{
    auto graph = make.Frame({
        prop::Name = "Graph",
        prop::Position = {0, Style::BorderSize, 0, Style::ChartTitleHeight + Style::ChartDataHeight},
        prop::Size = {0, GRAPH_WIDTH, 0, Style::ChartGraphHeight},
        prop::Clips = true,
        make.FolderFrame({prop::Name = "ScaleFrame", holder}),
    });
    for (std::size_t slot = 0; slot <= SLOT_COUNT; ++slot) {
        const auto notch =
            std::ranges::find_if(NOTCHES, [&](const Notch& each) { return slot % each.everySlots == 0; });
        if (notch == NOTCHES.end())
            continue;
        // The notches belong to the graph and not to the holder, so they stand still while the
        // bars slide.
        make.OpaqueFrame({
            prop::Name = "Notch",
            prop::BackgroundColor = WHITE,
            prop::Position = {0, static_cast<double>(slot) * SLOT_WIDTH, 1, -notch->height},
            prop::Size = {0, 1, 0, notch->height},
            prop::Parent = graph,
        });
    }
    return graph;
}

// One bar more than there are slots stays, to be seen sliding out.
void Chart::addBar(const Point& point)
{
    const auto value = point.at(kind.statIndex);
    // A point without this figure takes no slot, so the bars on either side of it stand next to
    // each other.
    if (!value)
        return;
    if (bars.size() > SLOT_COUNT) {
        // The oldest frame is taken over before its entry is popped, which keeps the number of
        // frames at one more than the slots.
        bars.push_back({bars.front().frame, *value, nextSlot++});
        bars.pop_front();
    } else {
        bars.push_back({make.OpaqueFrame({
                            prop::Name = "Value",
                            prop::BackgroundColor = BAR_COLOR,
                            prop::Parent = holder,
                        }),
                        *value, nextSlot++});
    }
    // Without motion, or a recycled frame would glide across the graph from its old slot.
    draw(bars.back(), AT_ONCE);
}

void Chart::draw(const Bar& bar, const Motion& motion) const
{
    // Negative values are drawn with no height, and a value too large for the present scale fills
    // the graph until the rescale.
    const double share = std::clamp(bar.value * scale, 0.0, 1.0);
    const Dim2 position{0, 1 - SLOT_WIDTH * bar.slot * DIRECTION, 1 - share, 0};
    bar.frame->tweenSizeAndPosition({0, BAR_WIDTH, share, 0}, position, motion);
}

void Chart::showNewest(const Motion& motion)
{
    const auto newest = statistic.Stats.empty() ? std::nullopt : statistic.Stats.back().at(kind.statIndex);
    current->Text = "Current: " + (newest ? kind.pointToString(*newest) : "");
    // Cancels out the slot's offset in `draw`. With a direction of 1 and the newest bar in slot 9,
    // the holder goes to 45 and the bar, at -44 within it, shows at 1; the bar before it shows at
    // 6.
    holder->tweenPosition({(1 - DIRECTION) / 2, SLOT_WIDTH * (nextSlot - 1) * DIRECTION, 0, 0}, motion);
    rescale(motion);
}

void Chart::rescale(const Motion& motion)
{
    double largest = 0;
    for (const Point& point : statistic.Stats)
        largest = std::max(largest, point.at(kind.statIndex).value_or(0));
    // With no points, or none above zero, the old scale stays, which also avoids dividing by zero.
    if (largest < std::numeric_limits<double>::min())
        return;

    // Relative to a small scale, or figures in the millions would outgrow the graph unnoticed.
    const double fitting = TALLEST_BAR / largest;
    // If the largest value doubles from 5 to 10 million, the scale falls from 1.9e-7 to 0.95e-7.
    // That step is below 1e-7 and would be missed without the factor.
    if (std::abs(fitting - scale) < SMALLEST_RESCALE * std::min(scale, 1.0))
        return;
    // Must be set before the loop, as `draw` reads it. A largest value of 190 gives 0.005, so 190
    // fills 0.95 of the height and 100 fills half.
    scale = fitting;
    for (const Bar& bar : bars)
        draw(bar, motion);
}

} // namespace quelmar::console
