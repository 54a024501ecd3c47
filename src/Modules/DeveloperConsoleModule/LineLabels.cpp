#include "Modules/DeveloperConsoleModule/LineLabels.h"

#include "Modules/DeveloperConsoleModule/Style.h"

namespace quelmar::console {
namespace {

constexpr double LEFT_MARGIN = 5;
constexpr double TALLEST_PLAIN_LINE = 16;

Ref<TextLabel> makeLabel(const Ref<GuiObject>& holder, const LineLabels::Look& look)
{
    return Create<TextLabel>({
        prop::Name = "Message",
        prop::Size = Dim2(look.width, {0, look.smallestHeight}),
        prop::ZIndex = ZINDEX,
        prop::BackgroundTransparency = 1,
        prop::FontSize = 10,
        prop::TextAlignX = AlignX::Left,
        prop::TextAlignY = AlignY::Top,
        prop::Parent = holder,
    });
}

} // namespace

LineLabels::LineLabels(Ref<GuiObject> holder, const Look& look, MessageFilter filter)
    : holder(std::move(holder)), look(look), filter(std::move(filter))
{
}

double LineLabels::layOut(const MessageList& messages, bool wrapped)
{
    recycleBefore(messages.firstNumber());
    for (auto number = std::max(nextNumber, messages.firstNumber()); number < messages.endNumber(); ++number) {
        if (filter(messages[number]))
            append(number, messages[number]);
    }
    nextNumber = messages.endNumber();
    destroySurplus();
    return place(wrapped);
}

void LineLabels::invalidate()
{
    used = 0;
    nextNumber = 0;
}

void LineLabels::clear()
{
    invalidate();
    destroySurplus();
}

double LineLabels::heightFrom(std::uint64_t number) const
{
    double height = 0;
    for (auto line = lines.rbegin(); line != lines.rend() && line->number >= number; ++line)
        height += line->height.value_or(0);
    return height;
}

// The labels of lines that have left the list go to the end, to be used for the new ones.
void LineLabels::recycleBefore(std::uint64_t number)
{
    if (used > 0 && lines[used - 1].number < number)
        used = 0;
    for (; used > 0 && lines.front().number < number; --used) {
        const auto label = lines.front().label;
        lines.pop_front();
        lines.push_back({label});
        label->Parent = nullptr;
        label->Parent = holder;
    }
}

void LineLabels::append(std::uint64_t number, const MessageRecord& message)
{
    if (used == lines.size())
        lines.push_back({makeLabel(holder, look)});
    Line& line = lines[used++];
    line.number = number;
    line.height.reset();
    line.label->Text = message.Time + " -- " + message.Message;
    line.label->TextColor = Style::colorOf(message.Type);
}

void LineLabels::destroySurplus()
{
    for (; lines.size() > used; lines.pop_back())
        lines.back().label->destroy();
}

double LineLabels::place(bool wrapped)
{
    const auto width = wrapped ? std::optional(holder->AbsoluteSize->X) : std::nullopt;
    const bool measuresAll = std::exchange(measuredWidth, width) != width;
    double y = look.top;
    for (Line& line : lines) {
        TextLabel& label = *line.label;
        if (measuresAll || !line.height) {
            label.TextWrapped = wrapped;
            line.height = label.TextBounds->Y;
            label.Size = Dim2(look.width, {0, std::max(*line.height, look.smallestHeight)});
        }
        label.Position = {0, LEFT_MARGIN, 0, y};
        y += *line.height + (*line.height > TALLEST_PLAIN_LINE ? look.gapAfterTallLine : 0);
    }
    return y;
}

} // namespace quelmar::console
