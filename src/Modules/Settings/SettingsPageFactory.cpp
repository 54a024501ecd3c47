/*
 * Gives every page a tab header and a content frame, and slides that frame in and out sideways.
 * `Display` and `Hide` start a slide, and its arrival fires `Displayed` or `Hidden`, to which the
 * constructor has tied taking and releasing the gamepad selection. The hub pointer stays null
 * until `SetHub`; before that, clicks on the tab do nothing.
 */
#include "Modules/Settings/SettingsPageFactory.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar {
namespace {

constexpr Seconds SLIDE_TIME = 0.1;
constexpr double UNSELECTED_TRANSPARENCY = 0.5;
constexpr double SELECTION_BAR_HEIGHT = 6;

constexpr ByScreen<double> HEADER_WIDTH{.normal = 169, .smallTouch = 84, .tenFoot = 220};
constexpr ByScreen<int> TITLE_SIZE{.normal = 24, .smallTouch = 18, .tenFoot = 48};

Ref<ImageLabel> makeIcon()
{
    return Create<ImageLabel>({
        prop::Name = "Icon",
        prop::Position = {0, 10, 0.5, -18},
        prop::Size = {0, 44, 0, 37},
        prop::BackgroundTransparency = 1,
    });
}

Ref<TextLabel> makeTitle(int fontSize)
{
    // The title is a child of the icon, so its scales refer to the icon: beside one 44 pixels wide
    // it starts 52.8 pixels from the icon's left edge.
    return Create<TextLabel>({
        prop::Name = "Title",
        prop::Position = {1.2, 0, 0, 0},
        prop::Size = {1.05, 0, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::Text = "Change Me",
        prop::Font = Font::SansBold,
        prop::FontSize = fontSize,
        prop::TextColor = WHITE,
        prop::TextAlignX = AlignX::Left,
    });
}

Ref<ImageLabel> makeSelectionBar()
{
    return Create<ImageLabel>({
        prop::Name = "TabSelection",
        prop::Position = {0, 0, 1, -SELECTION_BAR_HEIGHT},
        prop::Size = {1, 0, 0, SELECTION_BAR_HEIGHT},
        prop::BackgroundTransparency = 1,
        prop::Image = "qmrasset://textures/ui/Settings/MenuBarAssets/MenuSelection.png",
        prop::SliceCenter = {{3, 1}, {4, 5}},
    });
}

} // namespace

SettingsPage::SettingsPage(Client& client)
    : Page(Create<Frame>({prop::Name = "Page", prop::Size = FULL_SIZE, prop::BackgroundTransparency = 1})),
      client(client),
      tabIcon(makeIcon()),
      tabTitle(makeTitle(client.require<Utility>().choose(TITLE_SIZE))),
      tabSelection(makeSelectionBar())
{
    // Assigned here and not in the initialiser list, because `TabHeader` is declared before the
    // icon and the selection bar that it takes in.
    TabHeader = Create<TextButton>({
        prop::Name = "Header",
        prop::Position = {0.5, 0, 0, 0},
        prop::Size = {0, client.require<Utility>().choose(HEADER_WIDTH), 1, 0},
        prop::BackgroundTransparency = 1,
        prop::Text = "",
        Set(tabIcon, {tabTitle}),
        tabSelection,
    });
    showTabSelected(false);
    client.selection.addParentGroup(client.newGuid(), Page);

    TabHeader->Clicked.connect([this] {
        if (HubRef)
            HubRef->SwitchToPage(*this, /*ignoreStack=*/true);
    });
    // A page displayed while the shield is hidden must not take the selection away from the game.
    Displayed.connect([this] {
        if (HubRef && HubRef->isShieldVisible())
            SelectARow();
    });
    // Clears the selection only if it is still in this page; by now it may have moved elsewhere.
    // The reference to the client's selection requires the client to outlive the page.
    Hidden.connect([this, &selection = client.selection] {
        if (selection.isInside(*Page))
            selection.clear();
    });
}

void SettingsPage::SetHub(Hub& hub)
{
    HubRef = &hub;
    for (const RowContent& row : rows) {
        if (const auto* changer = std::get_if<ValueChanger*>(&row))
            (*changer)->HubRef = &hub;
    }
}

void SettingsPage::Display(const Ref<GuiObject>& pageParent, bool skipAnimation)
{
    showTabSelected(true);
    Page->Parent = pageParent;
    Page->Visible = true;
    // The slide starts wherever the page stands, usually where `Hide` parked it. Visibility is set
    // again on arrival, so it holds when `Displayed` fires.
    slideTo(0, Ease::In, skipAnimation, [this] {
        Page->Visible = true;
        Displayed.fire();
    });
}

void SettingsPage::Hide(int direction, int newPagePos, bool skipAnimation)
{
    showTabSelected(false);
    // Without a parent there is nothing to slide, so only the tab changes and `Hidden` does not
    // fire.
    if (!Page->Parent)
        return;
    slideTo(direction, Ease::Out, skipAnimation, [this, newPagePos] {
        Page->Visible = false;
        // Parks the page, already invisible, on its own side of the new one: leaving tab 2 for tab
        // 4 gives -2, so it later returns from the left.
        Page->Position = {TabPosition - newPagePos, 0, 0, 0};
        Hidden.fire();
    });
}

void SettingsPage::SelectARow()
{
    if (rows.empty() || client.selection.isInside(*Page))
        return;
    // Only the first row is considered. If its widget is not to be selected with the page, null is
    // passed on; no later row is tried.
    if (const auto* changer = std::get_if<ValueChanger*>(&rows.front()))
        client.selection.select((*changer)->isSelectedWithPage() ? (*changer)->Selection : nullptr);
    else
        client.selection.select(std::get<Ref<GuiObject>>(rows.front()));
}

void SettingsPage::AddRow(const Ref<GuiObject>& rowFrame, RowContent content, double extraRowSpacing)
{
    // A null frame adds just the spacing. The height is kept in pixels with a scale of 0: from
    // 100, a row of 50 with spacing 10 makes 160.
    const double increase = (rowFrame ? rowFrame->Size->Y.Offset : 0) + extraRowSpacing;
    Page->Size = {1, 0, 0, Page->Size->Y.Offset + increase};
    // Rows added before `SetHub` get the hub there, later ones here, so either order works. The
    // page stores a bare pointer, so the widget must outlive its use by the page.
    if (const auto* changer = std::get_if<ValueChanger*>(&content); changer && HubRef)
        (*changer)->HubRef = HubRef;
    rows.push_back(std::move(content));
}

void SettingsPage::setTab(const std::string& name, const std::string& title, const std::string& icon,
                          const TabLook& look)
{
    // Replaces the default width, which `MenuView::addTab` reads to centre the header, so this
    // should come before the tab is added.
    Set(TabHeader, {prop::Name = name, prop::Size = {0, look.width, 1, 0}});
    tabTitle->Text = title;
    tabIcon->Image = "qmrasset://textures/ui/Settings/MenuBarIcons/" + icon + ".png";
    tabIcon->Position = {0, look.iconPlace.X, 0.5, look.iconPlace.Y};
    tabIcon->Size = Dim2::pixels(look.iconSize);
}

void SettingsPage::showTabSelected(bool selected)
{
    // Touches the page's own parts and not `TabHeader`, so it also works for a page that has set
    // its header to null.
    tabSelection->Visible = selected;
    tabIcon->ImageTransparency = selected ? 0 : UNSELECTED_TRANSPARENCY;
    tabTitle->TextTransparency = selected ? 0 : UNSELECTED_TRANSPARENCY;
}

// Either way the slide that is still running is given up, and its arrival with it.
void SettingsPage::slideTo(double pageWidths, Ease ease, bool skipAnimation, const Job& onArrival)
{
    const Dim2 target{pageWidths, 0, 0, 0};
    // Without animation the arrival runs before this returns, so listeners of `Displayed` and
    // `Hidden` run inside the call to `Display` or `Hide`.
    if (skipAnimation) {
        Page->tweenPosition(target, AT_ONCE);
        onArrival();
    } else {
        Page->tweenPosition(target, {Curve::Quad, ease, SLIDE_TIME}, onArrival);
    }
}

} // namespace quelmar
