// The strip of tabs. One tab at most is open.
#pragma once

#include "Modules/DeveloperConsoleModule/Window.h"

#include <list>

namespace quelmar::console {

class TabStrip;

struct TabTitle {
    std::string text;
    double width = 0;
    std::string bodyName;
};

class Tab {
public:
    // Starts hidden and closed. Puts `body` into the window.
    Tab(TabStrip& strip, const TabTitle& title, Ref<GuiObject> body, std::function<void(bool open)> openCallback);

    // Either way the tab is closed afterwards.
    void SetVisible(bool visible);
    void SetOpen(bool open);

    // Where the scroll bar stood when the tab closed. It is given back after the open callback.
    double SavedScrollbarValue = 1;

    const Ref<TextButton> ButtonFrame;

private:
    TabStrip& strip;
    Ref<GuiObject> Body;
    Ref<TextLabel> label;
    std::function<void(bool open)> OpenCallback;
    bool Open = false;
};

class TabStrip {
public:
    TabStrip(const Primitives& make, Window& window) : make(make), window(window) {}

    Tab& AddTab(const TabTitle& title, Ref<GuiObject> body, std::function<void(bool open)> openCallback);

    const Primitives& make;
    Window& window;

private:
    friend class Tab;

    void RefreshTabs();

    std::list<Tab> Tabs;
};

} // namespace quelmar::console
