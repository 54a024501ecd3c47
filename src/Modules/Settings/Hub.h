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
};

} // namespace quelmar
