// The menu's body: the shield that slides over the game, and on it the bars and the page view.
#pragma once

#include "Modules/Settings/SettingsHub/Layout.h"

namespace quelmar {
class Utility;
}

namespace quelmar::menu {

class MenuView {
public:
    // `hasTallPages`: the page area also takes the room that a small screen has no bottom bar for.
    MenuView(Utility& kit, bool hasTallPages);
    MenuView(const MenuView&) = delete;

    // Each gives up a slide that is still running, and its arrival with it.
    void slideIn(bool noAnimation);
    void slideOut(bool noAnimation, const Job& onArrival);

    void tintShield();

    // The tabs share the bar in equal slots.
    void addTab(const Ref<TextButton>& header);

    // Keeps the page view's canvas as high as this page, until the next call.
    void fitCanvasTo(const Ref<Frame>& page);

    static constexpr Seconds SLIDE_OUT_TIME = 0.4;

    const Ref<TextButton> Modal;
    const Ref<ImageLabel> HubBar;
    const Ref<ScrollingFrame> PageView;
    const Ref<Frame> PageViewClipper;
    const Ref<Frame> BottomButtonFrame; // null on a small touch screen
    const Ref<Frame> Shield;

private:
    void fitToScreen(Vec2 screenSize);

    const Proportions proportions;
    const double extraPageHeight;
    std::vector<Ref<TextButton>> TabHeaders;
    Connections pageSizeWatch;
};

} // namespace quelmar::menu
