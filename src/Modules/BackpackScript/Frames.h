// The frames that hold the slots, and the arrow that points to the inventory in a game without the top bar.
#pragma once

#include "Modules/BackpackScript/Layout.h"

namespace quelmar::backpack {

class Frames {
public:
    Frames(const Layout& layout, const Ref<ScreenGui>& root, bool withArrow);

    bool isOpen() const { return inventory->Visible; }
    void setOpen(bool open);

    // Stands the arrow on whatever shows.
    void UpdateArrowFrame(bool hotbarHoldsTools);

    const Layout layout;
    const Ref<Frame> main;
    const Ref<Frame> hotbar;
    const Ref<Frame> inventory;
    const Ref<ScrollingFrame> grid;

private:
    Ref<Frame> arrow;
    Ref<ImageLabel> arrowIcon;
};

} // namespace quelmar::backpack
