// One square of the hotbar or the inventory. Slots are fixed places; only tools move between them.
#pragma once

#include "Modules/BackpackScript/Equipment.h"
#include "Modules/BackpackScript/Layout.h"

namespace quelmar::backpack {

class Slot {
public:
    Slot(const Layout& layout, const Equipment& equipment, int index);

    const Ref<CarriedTool>& tool() const { return held; }
    int index() const { return position; }
    bool isInHotbar() const { return position <= layout.hotbarSlots; }
    bool IsEquipped() const { return equipment.IsEquipped(held); }

    // Replaces the tool that it holds; null empties it.
    void Fill(Ref<CarriedTool> newTool);
    void Clear() { Fill(nullptr); }
    void UpdateEquipView();

    void SlideBack();
    void TurnNumber(bool on);

    // Tools can be dragged out of an unlocked slot. Inventory slots are never locked.
    void setLocked(bool value);

    // Its place in its parent, to which it also returns from a drag.
    void place(Vec2 corner);

    // Lifts it above the other slots, as a child of `holder`, until `endDrag`.
    void beginDrag(const Ref<GuiObject>& holder);
    void endDrag();
    bool isDragged() const { return parentBeforeDrag != nullptr; }

    // The gamepad's first choice for a swap. The border is the mark, so a dragged slot counts as marked too.
    void mark();
    void unmark() { button->BorderWidth = 0; }
    bool isMarked() const { return button->BorderWidth > 0; }

    const Ref<TextButton> button;
    std::optional<int> resultIndex; // where it shows in place of its index, as a search result
    Seconds lastRelease = 0;
    Event<> ShownEquipped;

private:
    void addHotbarLabels();
    void showTool();
    void showLock();
    void setLevel(int zIndex);
    void goHome();

    const Layout layout;
    const Equipment& equipment;
    int position;
    Vec2 home;
    bool locked = isInHotbar();
    bool isPulsing = false;
    Ref<CarriedTool> held;
    Ref<Object> parentBeforeDrag;
    Connections toolWatch;

    const Ref<ImageLabel> icon;
    const Ref<TextLabel> toolName;
    Ref<TextLabel> toolTip; // in the hotbar only
    Ref<TextLabel> number;  // likewise
    Ref<Frame> highlight;   // made when first needed
};

} // namespace quelmar::backpack
