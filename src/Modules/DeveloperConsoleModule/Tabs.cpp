/*
 * Runs the tab buttons and hands the window's one body area and scroll bar from tab to tab. A
 * click leads to SetOpen, which closes the other tabs before it shows its own body. SetVisible
 * closes the tab and then has the strip lay out its visible buttons again.
 */
#include "Modules/DeveloperConsoleModule/Tabs.h"

namespace quelmar::console {
namespace {

constexpr double TAB_MARGIN = 3;

// An open tab's label reaches down to the content, like the tab of a folder.
constexpr Dim2 OPEN_LABEL_SIZE{1, 0, 1, -4};
constexpr Dim2 CLOSED_LABEL_SIZE{1, 0, 1, -7};

} // namespace

Tab::Tab(TabStrip& strip, const TabTitle& title, Ref<GuiObject> body, std::function<void(bool)> openCallback)
    : ButtonFrame(strip.make.InvisibleButton({
          prop::Name = "Tab_" + title.text,
          prop::Visible = false,
          prop::Size = {0, title.width, 0, Style::TabHeight},
          prop::Parent = strip.window.tabStrip,
      })),
      strip(strip),
      Body(
          Set(std::move(body), {prop::Name = title.bodyName, prop::Visible = false, prop::Parent = strip.window.body})),
      label(strip.make.TextLabel({
          prop::Name = "Label",
          prop::Position = {0, 0, 0, 4},
          prop::Size = CLOSED_LABEL_SIZE,
          prop::Text = title.text,
          prop::FontSize = 14,
          prop::Parent = ButtonFrame,
      })),
      OpenCallback(std::move(openCallback))
{
    Client& client = strip.make.client;
    ConnectButtonHover(client, *ButtonFrame, CreateButtonEffectFunction(client, label));
    // The handler holds `this`, so a tab must not move; the strip's std::list keeps its elements
    // in place.
    ButtonFrame->Clicked.connect([this] { SetOpen(true); });
}

void Tab::SetVisible(bool visible)
{
    if (ButtonFrame->Visible.get() == visible)
        return;
    SetOpen(false);
    ButtonFrame->Visible = visible;
    strip.RefreshTabs();
}

void Tab::SetOpen(bool open)
{
    // This also ends the loop below for the tab that is being opened: its `Open` is still false
    // there, so its own SetOpen(false) does nothing. `Open` must therefore not be set before the
    // loop.
    if (Open == open)
        return;
    Scrollbar& scrollbar = strip.window.WindowScrollbar;
    if (open) {
        for (Tab& other : strip.Tabs)
            other.SetOpen(false);
    } else {
        SavedScrollbarValue = scrollbar.GetValue();
        strip.window.body->Size = FULL_SIZE;
    }
    Open = open;
    Body->Visible = open;
    label->Size = open ? OPEN_LABEL_SIZE : CLOSED_LABEL_SIZE;
    OpenCallback(open);
    // This comes last because the callback may have changed the saved value, as StatsTab::setOpen
    // does.
    if (open)
        scrollbar.SetValue(SavedScrollbarValue);
}

Tab& TabStrip::AddTab(const TabTitle& title, Ref<GuiObject> body, std::function<void(bool)> openCallback)
{
    return Tabs.emplace_back(*this, title, std::move(body), std::move(openCallback));
}

void TabStrip::RefreshTabs()
{
    // With buttons 80 and 70 wide, the first stands at 2 + 3 = 5; x then grows by 86 to 88, and
    // the second stands at 91, which leaves a gap of 6.
    double x = Style::BorderSize;
    for (const Tab& tab : Tabs) {
        if (!tab.ButtonFrame->Visible)
            continue;
        tab.ButtonFrame->Position = {0, x + TAB_MARGIN, 0, 0};
        x += tab.ButtonFrame->AbsoluteSize->X + 2 * TAB_MARGIN;
    }
}

} // namespace quelmar::console
