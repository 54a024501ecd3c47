// What the pages and the widgets ask of the menu that holds them.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class SettingsPage;

class Hub {
public:
    virtual ~Hub() = default;

    // False while a drop-down list owns the input. Setting it also sets the current page's `Active`.
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    // Brings the frame into view, if the hub finds that the last input asks for it.
    virtual void ScrollToFrame(const Ref<GuiObject>& frame) = 0;

    virtual void HideBar() = 0;
    virtual void ShowBar() = 0;

    virtual bool isShieldVisible() const = 0;
    virtual SettingsPage* CurrentPage() const = 0;
    virtual void SwitchToPage(SettingsPage& page, bool ignoreStack) = 0;

    // True from the start of an opening to the start of the next closing.
    virtual bool GetVisibility() const = 0;
    virtual void SetVisibility(bool visible, bool noAnimation = false, SettingsPage* customStartPage = nullptr) = 0;

    // Steps back by one page. That closes the menu on the page where it opened, and opens it when it is closed.
    virtual void PopMenu(bool skipAnimation) = 0;

    // For a page that needs more room than the page view has.
    virtual void setPagesClipped(bool clipped) = 0;
    virtual void setBottomBarVisible(bool visible) = 0;

    // Gives the shield its usual tint.
    virtual void ShowShield() = 0;

    Event<> Closing; // whatever lies over the menu goes with it
};

} // namespace quelmar
