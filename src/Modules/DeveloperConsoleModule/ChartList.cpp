#include "Modules/DeveloperConsoleModule/ChartList.h"

#include "Modules/DeveloperConsoleModule/Effects.h"

namespace quelmar::console {
namespace {

constexpr double MENU_WIDTH = 196;
constexpr double BUTTON_HEIGHT = 16;
constexpr Dim2 CLOSED_BUTTON_SIZE{1, -24, 0, BUTTON_HEIGHT};
constexpr Dim2 OPEN_BUTTON_SIZE{1, -14, 0, BUTTON_HEIGHT};
constexpr Motion BUTTON_MOTION{Curve::Sine, Ease::Out, 0.25};
constexpr double CHART_MARGIN = 16;
constexpr int NAME_SIZE = 14;
constexpr int SMALLEST_NAME_SIZE = 10; // still legible; a name too long even for this is cut at the button's edge

// Smaller letters for a name wider than its label. The label is measured at the closed width, the narrower one.
void fitName(TextLabel& label)
{
    for (int size = NAME_SIZE; size > SMALLEST_NAME_SIZE && label.TextBounds->X > label.AbsoluteSize->X; --size)
        label.FontSize = size - 1;
}

} // namespace

ChartList::ChartList(const Primitives& make, Configuration config)
    : Frame(make.FolderFrame({prop::Name = "ScriptList", prop::Visible = false})),
      SideMenu(make.Frame({
          prop::Name = "SideMenu",
          prop::Visible = false,
          prop::Size = {0, MENU_WIDTH, 1, 0},
          prop::Parent = Frame,
      })),
      make(make),
      Config(std::move(config)),
      pageArea(make.FolderFrame({
          prop::Name = "Body",
          prop::Position = {0, MENU_WIDTH, 0, 0},
          prop::Size = {1, -MENU_WIDTH, 1, 0},
          prop::Parent = Frame,
      })),
      buttonList(Create<ScrollingFrame>({
          prop::Position = {0, 0, 0, 1},
          prop::Size = {1, 0, 1, -1},
          prop::ZIndex = ZINDEX,
          prop::BackgroundTransparency = 1,
          prop::BorderWidth = 0,
          prop::BarThickness = 12,
          prop::Parent = SideMenu,
      }))
{
}

void ChartList::UpdateStats(const PointsByName& newStats)
{
    for (auto& [name, listed] : ChartStats) {
        if (!newStats.contains(name))
            removeButton(listed);
    }
    std::erase_if(ChartStats, [&](const auto& entry) { return !newStats.contains(entry.first); });

    for (const auto& [name, point] : newStats)
        ChartStats.try_emplace(name, Listed{{name}}).first->second.statistic.add(point);
    Refresh();
    if (page) {
        for (Chart& chart : page->charts)
            chart.OnPointAdded();
    }
}

void ChartList::Refresh()
{
    if (!Visible)
        return;
    double y = 0;
    for (auto& [name, listed] : ChartStats) {
        if (!listed.button)
            addButton(listed);
        listed.notifyStrip->BackgroundColor = Config.GetNotifyColor(listed.statistic);
        listed.button->Visible = Config.FilterButton(listed.statistic);
        if (listed.button->Visible) {
            listed.button->Position = {0, 1, 0, y};
            y += BUTTON_HEIGHT + 1;
        }
    }
    buttonList->CanvasSize = {0, 0, 0, y};
}

void ChartList::SetVisible(bool visible)
{
    Visible = visible;
    Frame->Visible = visible;
    SideMenu->Visible = visible;
    Refresh();
    if (visible)
        return;
    for (auto& [name, listed] : ChartStats)
        removeButton(listed);
}

void ChartList::addButton(Listed& listed)
{
    listed.notifyStrip = make.OpaqueFrame({
        prop::Name = "NotifyFrame",
        prop::BackgroundColor = BLACK,
        prop::Size = {0, 8, 1, 0},
    });
    const auto name = make.InvisibleTextLabel({
        prop::Name = "Label",
        prop::Position = {0, 12, 0, 0},
        prop::Size = {1, -13, 1, 0},
        prop::Text = listed.statistic.Name,
        prop::FontSize = NAME_SIZE,
    });
    listed.button = make.Button({
        prop::Name = listed.statistic.Name,
        prop::Size = CLOSED_BUTTON_SIZE,
        prop::Clips = true,
        prop::BackgroundColor = Style::ScriptButtonColor,
        prop::BackgroundTransparency = Style::ScriptButtonTransparency,
        listed.notifyStrip,
        name,
        prop::Parent = buttonList,
    });
    fitName(*name);
    addColorEffect(make.client, listed.button);
    listed.button->Pressed.connect([this, &listed] { openPage(listed); });
}

void ChartList::removeButton(Listed& listed)
{
    if (page && page->of == &listed)
        closePage();
    listed.notifyStrip = nullptr;
    if (const auto button = std::exchange(listed.button, nullptr))
        button->destroy();
}

void ChartList::openPage(Listed& listed)
{
    if (page && page->of == &listed)
        return;
    closePage();
    listed.button->tweenSize(OPEN_BUTTON_SIZE, BUTTON_MOTION);
    page = Page{&listed, make.FolderFrame({prop::Name = "StatsBody", prop::Parent = pageArea})};
    double y = CHART_MARGIN;
    for (const ChartKind& kind : Config.charts) {
        const Chart& chart = page->charts.emplace_back(make, listed.statistic, kind);
        Set(chart.Frame, {prop::Position = {0, CHART_MARGIN, 0, y}, prop::Parent = page->frame});
        y += Style::ChartHeight + CHART_MARGIN;
    }
    PageChanged.fire(y);
}

void ChartList::closePage()
{
    if (!page)
        return;
    page->of->button->tweenSize(CLOSED_BUTTON_SIZE, BUTTON_MOTION);
    page->frame->destroy();
    page.reset();
    PageChanged.fire(std::nullopt);
}

} // namespace quelmar::console
