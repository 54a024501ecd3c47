// Scrolls the menu's page view for a user who has no pointer to do it with.
#pragma once

#include "platform/Platform.h"

namespace quelmar::menu {

class PageScroller {
public:
    PageScroller(Client& client, Ref<ScrollingFrame> pageView, bool isTenFoot);
    PageScroller(const PageScroller&) = delete;

    void ScrollPixels(double pixels);

    // Scrolls as little as shows the frame. After the mouse or a touch it does nothing: the page stays where it is put.
    void ScrollToFrame(const GuiObject& frame, const GuiObject& page);

private:
    void noteBegan(const Input& input, bool);
    void noteChanged(const Input& input, bool);

    const Ref<ScrollingFrame> view;
    bool lastInputUsedToSelectGui;
};

constexpr bool isArrowKey(Key key)
{
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

} // namespace quelmar::menu
