/*
 * Builds the menu's tree of GUI objects once, in the constructor, and afterwards moves and resizes
 * it. A fixed clipping frame under the client's root holds the shield, and the shield carries the
 * bars and the page area, so one tween of the shield moves the whole menu. Positions on the shield
 * come from `fitToScreen`, which runs at construction and again when the root changes size. Tabs
 * and the canvas height come later, through `addTab` and `fitCanvasTo`.
 */
#include "Modules/Settings/SettingsHub/MenuView.h"

#include "Modules/Settings/Utility/Utility.h"

namespace quelmar::menu {
namespace {

constexpr int BASE_Z_INDEX = 2;
constexpr int BAR_Z_INDEX = BASE_Z_INDEX + 1;
constexpr double SHIELD_TRANSPARENCY = 0.2;
constexpr double TALL_PAGE_EXTRA = 44;

constexpr Dim2 OPEN_POSITION{0, 0, 0, 0};
// One full height up and 36 pixels more: on a root 1080 pixels high the shield's top is at -1116
// and its bottom at -36.
constexpr Dim2 CLOSED_POSITION{0, 0, -1, -36};
constexpr Motion SLIDE_IN{Curve::Quart, Ease::InOut, 0.5};
constexpr Motion SLIDE_OUT{Curve::Quad, Ease::In, MenuView::SLIDE_OUT_TIME};

// Left edge and width must change together to keep the bar centred: 800 wide starts 400 left of
// the middle, and the small touch bar leaves 5 of its 10 spare pixels on either side.
constexpr ByScreen<Dim> BAR_LEFT{.normal = {0.5, -400}, .smallTouch = {0, 5}, .tenFoot = {0.5, -600}};
constexpr ByScreen<Dim> BAR_WIDTH{.normal = {0, 800}, .smallTouch = {1, -10}, .tenFoot = {0, 1200}};
constexpr ByScreen<Proportions> PROPORTIONS{
    .normal = {.barHeight = 60, .largestPage = 600, .bufferShare = 0.05},
    .smallTouch = {.barHeight = 40, .largestPage = 600, .bufferShare = 0.01},
    .tenFoot = {.barHeight = 100, .largestPage = 800, .bufferShare = 0.07},
};

// Only its top row of pixels lies on screen, which is enough to free the pointer.
Ref<TextButton> makeModal()
{
    return Create<TextButton>({
        prop::Name = "Modal",
        prop::Position = {0, 0, 1, -1},
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::Text = "",
        prop::Modal = true,
        prop::Selectable = false,
    });
}

Ref<ImageLabel> makeTabBar(const Utility& kit)
{
    // The Y position stays empty until `fitToScreen` sets it; that method reads the X part back
    // from here to align the page area and the bottom bar.
    return Create<ImageLabel>({
        prop::Name = "HubBar",
        prop::Position = {kit.choose(BAR_LEFT), {}},
        prop::Size = {kit.choose(BAR_WIDTH), {0, kit.choose(PROPORTIONS).barHeight}},
        prop::BackgroundColor = Color::rgb(78, 84, 96),
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = BAR_Z_INDEX,
        prop::Image = "qmrasset://textures/ui/Settings/MenuBarAssets/MenuBackground.png",
        prop::SliceCenter = {{4, 4}, {6, 6}},
    });
}

Ref<ScrollingFrame> makePageView()
{
    return Create<ScrollingFrame>({
        prop::Name = "PageView",
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = BASE_Z_INDEX,
        prop::Selectable = false,
    });
}

Ref<Frame> makeClipper(const Ref<ScrollingFrame>& pageView)
{
    return Create<Frame>({
        prop::Name = "PageViewClipper",
        prop::BackgroundTransparency = 1,
        prop::Clips = true,
        Create<ImageButton>({
            prop::Name = "InputCapture",
            prop::Size = FULL_SIZE,
            prop::BackgroundTransparency = 1,
            prop::Selectable = false,
        }),
        pageView,
    });
}

Ref<Frame> makeBottomBar(const Dim2& size)
{
    return Create<Frame>({
        prop::Name = "BottomButtonFrame",
        prop::Size = size,
        prop::BackgroundTransparency = 1,
        prop::ZIndex = BAR_Z_INDEX,
    });
}

Ref<Frame> makeShield(Body<Frame> contents)
{
    // Starts hidden and at the closed position, so that the first `slideIn` has a way to travel.
    const auto shield = Create<Frame>({
        prop::Name = "SettingsShield",
        prop::Visible = false,
        prop::Position = CLOSED_POSITION,
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = Color::rgb(41, 41, 41),
        prop::BackgroundTransparency = SHIELD_TRANSPARENCY,
        prop::BorderWidth = 0,
        prop::ZIndex = BASE_Z_INDEX,
        prop::Active = true,
    });
    return Set(shield, contents);
}

} // namespace

// The initialisers run in the order of the members in the header, and later ones use earlier ones:
// the clipper needs `PageView`, the bottom bar the size of `HubBar`, the shield all of them.
// Reordering the declarations would read a member before it is set.
MenuView::MenuView(Utility& kit, bool hasTallPages)
    : Modal(makeModal()),
      HubBar(makeTabBar(kit)),
      PageView(makePageView()),
      PageViewClipper(makeClipper(PageView)),
      BottomButtonFrame(kit.IsSmallTouchScreen() ? nullptr : makeBottomBar(HubBar->Size)),
      Shield(makeShield({Modal, HubBar, PageViewClipper, BottomButtonFrame})),
      proportions(kit.choose(PROPORTIONS)),
      extraPageHeight(hasTallPages ? TALL_PAGE_EXTRA : 0)
{
    const auto& root = kit.client.root;
    // This outer frame stays put and clips; the `Shield` inside it is what slides. No member
    // refers to it, as it hangs on the root.
    Create<Frame>({
        prop::Name = "SettingsShield",
        prop::Size = FULL_SIZE,
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::ZIndex = BASE_Z_INDEX,
        prop::Clips = true,
        prop::Parent = root,
        Shield,
    });
    fitToScreen(root->AbsoluteSize);
    root->AbsoluteSize.onChange(this, &MenuView::fitToScreen);
}

void MenuView::slideIn(bool noAnimation)
{
    // Shown before the tween starts, or the slide would run unseen. If a closing is still under
    // way, the shield turns back from where it is, and the given-up arrival can't hide it.
    Shield->Visible = true;
    Shield->tweenPosition(OPEN_POSITION, noAnimation ? AT_ONCE : SLIDE_IN);
}

void MenuView::slideOut(bool noAnimation, const Job& onArrival)
{
    // Takes a copy of `onArrival`, because an animated slide ends after this call has returned.
    // The shield is hidden first, so the callback already finds it invisible. Without animation
    // the callback runs before `slideOut` returns.
    const auto arrive = [this, onArrival] {
        Shield->Visible = false;
        onArrival();
    };
    if (noAnimation) {
        Shield->tweenPosition(CLOSED_POSITION, AT_ONCE);
        arrive();
    } else {
        Shield->tweenPosition(CLOSED_POSITION, SLIDE_OUT, arrive);
    }
}

void MenuView::tintShield()
{
    Shield->BackgroundTransparency = SHIELD_TRANSPARENCY;
}

void MenuView::addTab(const Ref<TextButton>& header)
{
    TabHeaders.push_back(Set(header, {prop::ZIndex = BAR_Z_INDEX, prop::Parent = HubBar}));
    // Reaches the parts that the header has at this moment; anything added to it later keeps its
    // own ZIndex.
    for (const auto& part : header->descendants()) {
        if (const auto object = as<GuiObject>(part))
            object->ZIndex = BAR_Z_INDEX;
    }
    // A new tab narrows all slots, so every header is placed again. With four tabs on a bar 1200
    // wide, the first centre is at 0.5 / 4, or 150 pixels, and a header 220 wide starts at 40. Its
    // width must be final by now.
    const auto count = static_cast<double>(TabHeaders.size());
    for (int slot = 0; const auto& each : TabHeaders)
        each->Position = {(slot++ + 0.5) / count, -each->Size->X.Offset / 2, 0, 0};
}

// The canvas gets no width of its own: a page is always as wide as the view.
void MenuView::fitCanvasTo(const Ref<Frame>& page)
{
    const auto fit = [this](Vec2 pageSize) { PageView->CanvasSize = {0, 0, 0, pageSize.Y}; };
    // Drops the previous page's watch first, or that page could still change the canvas. The
    // direct call to `fit` covers the size the page already has.
    pageSizeWatch.clear();
    pageSizeWatch += page->AbsoluteSize.onChange(fit);
    fit(page->AbsoluteSize);
}

void MenuView::fitToScreen(Vec2 screenSize)
{
    const Layout layout = layOut(screenSize.Y, proportions);
    const Dim left = HubBar->Position->X;
    HubBar->Position = {left, layout.tabBarTop};
    // Centred without the extra height, which therefore extends the area downwards only: on a 720
    // high screen with a `pageHeight` of 400 the top is at 160, and the bottom at 604 instead of
    // 560.
    PageViewClipper->Position = {left, {0.5, -layout.pageHeight / 2}};
    PageViewClipper->Size = {HubBar->Size->X, {0, layout.pageHeight + extraPageHeight}};
    if (BottomButtonFrame)
        BottomButtonFrame->Position = {left, layout.bottomBarTop};
}

} // namespace quelmar::menu
