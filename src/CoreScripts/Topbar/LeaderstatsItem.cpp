/*
 * Shows one column per statistic, the name above the value, inside a single button. A change in
 * the set of statistics rebuilds all columns, while a change of one value only rewrites the label
 * found by name. The container's width grows with the columns, and the bar that holds it places
 * its items by that width.
 */
#include "CoreScripts/Topbar/LeaderstatsItem.h"

#include "CoreScripts/Topbar/Icon.h"

namespace quelmar::topbar {
namespace {

constexpr double COLUMN_WIDTH = 75;
constexpr double NAME_LEADERBOARD_SEP_WIDTH = 2;
constexpr double COLUMN_PITCH = COLUMN_WIDTH + NAME_LEADERBOARD_SEP_WIDTH;
constexpr double LINE_HEIGHT = 10;
constexpr double NAME_TOP = 4;
constexpr double VALUE_TOP = 19;
constexpr double SMALL_SCREEN_HEIGHT = 500;

Ref<TextLabel> makeLine(const std::string& name, Font font, double top, const std::string& text)
{
    return Set(makeItemText(name, font),
               {prop::Position = {0, 0, 0, top}, prop::Size = {1, 0, 0, LINE_HEIGHT}, prop::Text = text});
}

} // namespace

// The container starts with no width, and the first SetColumns call fills it from the present
// statistics, since the signals tell only of later changes. The handlers point at this object, so
// it must stay where it is.
LeaderstatsItem::LeaderstatsItem(Strip& strip, PlayerlistModule& playerlist)
    : client(strip.client), container(makeItemButton("LeaderstatsContainer", 0))
{
    strip.topbarEnabledChangedEvent.connect(&playerlist, &PlayerlistModule::TopbarEnabledChanged);
    SetColumns(playerlist.GetStats());
    playerlist.OnLeaderstatsChanged.connect(this, &LeaderstatsItem::SetColumns);
    playerlist.OnStatChanged.connect(this, &LeaderstatsItem::UpdateColumnValue);
}

void LeaderstatsItem::SetColumns(const std::vector<StatColumn>& stats)
{
    // A low touch screen has room for the first statistic only.
    const bool isSmallTouchDevice = client.device.hasTouch && client.screen.size().Y < SMALL_SCREEN_HEIGHT;
    const std::size_t count = isSmallTouchDevice ? std::min<std::size_t>(stats.size(), 1) : stats.size();

    container->destroyChildren();
    // Goes together with destroying the children: a label left in the map would take updates for a
    // column no longer on screen.
    values.clear();
    double left = 0;
    for (std::size_t i = 0; i < count; ++i, left += COLUMN_PITCH) {
        const auto value = makeLine("ColumnValue", Font::SansBold, VALUE_TOP, stats[i].Text);
        values[stats[i].Name] = value;
        // Each column starts after a separator of 2 pixels. Three statistics on a large screen sit
        // at 2, 79 and 156; the last is 75 wide and ends at 231, which is also the container's
        // width.
        Create<Frame>({
            prop::Name = "Column" + std::to_string(i + 1),
            prop::Position = {0, left + NAME_LEADERBOARD_SEP_WIDTH, 0, 0},
            prop::Size = {0, i + 1 == stats.size() ? COLUMN_WIDTH : COLUMN_PITCH, 1, 0},
            prop::BackgroundTransparency = 1,
            prop::Parent = container,
            makeLine("ColumnName", Font::Sans, NAME_TOP, stats[i].Name),
            value,
        });
    }
    container->Size = {0, left, 1, 0};
}

void LeaderstatsItem::UpdateColumnValue(const std::string& name, const std::string& text)
{
    // A name without a column is ignored, as happens for the statistics that a small screen leaves
    // out.
    if (const auto column = values.find(name); column != values.end())
        column->second->Text = text;
}

} // namespace quelmar::topbar
