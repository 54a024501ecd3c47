/*
 * Keeps one flag, whether the user last navigated by selection or by pointing, and moves the
 * view's canvas accordingly. The two input listeners update the flag, and `ScrollToFrame` consults
 * it.
 */
#include "Modules/Settings/SettingsHub/PageScroller.h"

namespace quelmar::menu {
namespace {

constexpr double STICK_DEAD_ZONE = 0.25;

} // namespace

// On a ten-foot screen the flag starts true, so scrolling follows the selection even before the
// first input.
PageScroller::PageScroller(Client& client, Ref<ScrollingFrame> pageView, bool isTenFoot)
    : view(std::move(pageView)), lastInputUsedToSelectGui(isTenFoot)
{
    client.input.Began.connect(this, &PageScroller::noteBegan);
    client.input.Changed.connect(this, &PageScroller::noteChanged);
}

void PageScroller::ScrollPixels(double pixels)
{
    view->CanvasPosition = {0, view->CanvasPosition->Y + pixels};
}

void PageScroller::ScrollToFrame(const GuiObject& frame, const GuiObject& page)
{
    if (!lastInputUsedToSelectGui || !frame.isDescendantOf(page))
        return;
    // Measured from the page, so the present scroll cancels out. With a view 400 high scrolled to
    // 100, a frame 60 high at 450 gives 110, one at 80 gives 80, and one at 200 leaves 100.
    const double top = frame.AbsolutePosition->Y - page.AbsolutePosition->Y;
    const double bottomAtEdge = top + frame.AbsoluteSize->Y - view->AbsoluteSize->Y;
    const double present = view->CanvasPosition->Y;
    view->CanvasPosition = {0, top < present ? top : std::max(present, bottomAtEdge)};
}

void PageScroller::noteBegan(const Input& input, bool)
{
    if (isGamepad(input.type) || isArrowKey(input.key) || input.key == Key::Tab)
        lastInputUsedToSelectGui = true;
    else if (input.isPrimaryPress() || input.type == InputType::MouseButton2)
        lastInputUsedToSelectGui = false;
}

void PageScroller::noteChanged(const Input& input, bool)
{
    const bool isStick = input.key == Key::LeftStick || input.key == Key::RightStick;
    // A slight stick movement must not count: (0.1, 0.2) has length 0.22 and is ignored.
    if (isStick && input.position.length() >= STICK_DEAD_ZONE)
        lastInputUsedToSelectGui = true;
    else if (input.isPointing())
        lastInputUsedToSelectGui = false;
}

} // namespace quelmar::menu
