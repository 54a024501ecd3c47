// A row of items that grows from one edge of the top bar.
#pragma once

#include "platform/Platform.h"

namespace quelmar::topbar {

struct MenuItem {
    Ref<GuiObject> instance; // null for an item that this device does not have
    double order = 0;        // grows away from the bar's edge

    // Every item states its width in pixels.
    double GetWidth() const { return instance->Size->X.Offset; }
};

class MenuBar {
public:
    enum class Alignment { Left, Right };

    MenuBar(Alignment alignment, Ref<GuiObject> dock);

    // Puts the item in at its ordered place, or takes it off the screen. Harmless twice.
    void setPresent(const MenuItem& item, bool present);

private:
    struct Member {
        MenuItem item;
        Connection sizeWatch;
    };

    void AddItemInOrder(const MenuItem& item);
    void RemoveItem(std::vector<Member>::iterator member);
    void arrange();

    const Alignment alignment;
    const Ref<GuiObject> dock;
    std::vector<Member> members; // from the edge inwards
};

} // namespace quelmar::topbar
