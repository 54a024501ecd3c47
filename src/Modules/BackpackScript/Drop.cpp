/*
 * Turns the point at which a dragged slot is let go into a move of its tool. On the hotbar the
 * tool changes places with the nearest slot, and off the hotbar a hotbar tool goes to the
 * inventory. An inventory tool released twice in quick succession over the inventory is swapped
 * with the slot that `FindLowestEmpty` offers.
 */
#include "Modules/BackpackScript/Drop.h"

namespace quelmar::backpack {
namespace {

constexpr Seconds DOUBLE_CLICK_TIME = 0.5;

bool CheckBounds(const GuiObject& object, Vec2 point)
{
    // The low edges are left out and the high ones counted in, so a point on the line between two
    // adjoining areas belongs to one of them only.
    const Rect area = object.bounds();
    return point.X > area.Min.X && point.X <= area.Max.X && point.Y > area.Min.Y && point.Y <= area.Max.Y;
}

double GetOffset(const GuiObject& object, Vec2 point)
{
    return (object.bounds().center() - point).length();
}

// Of two equally near slots the lower one takes the tool.
void dropOnHotbar(Slots& slots, Slot& slot, Vec2 point)
{
    const Ref<Slot> target =
        std::ranges::min(slots.hotbar(), {}, [&](const Ref<Slot>& each) { return GetOffset(*each->button, point); });
    // A hotbar slot that has hardly moved is its own nearest slot.
    if (target.get() == &slot)
        return;
    slots.Swap(slot, *target);
    // True when an inventory slot has received the tool that the hotbar slot held before the swap.
    if (!slot.isInHotbar() && slot.tool())
        slots.stow(slot);
}

} // namespace

void dropSlot(Slots& slots, const Frames& frames, Slot& slot, Vec2 point, Seconds now)
{
    if (!slot.tool()) // it has left during the drag
        return;
    // Every release of a filled slot is recorded, wherever it lands. Releases at 10.0 and 10.4
    // make a double click, those at 10.0 and 10.5 do not.
    const bool isSecondClick = now - std::exchange(slot.lastRelease, now) < DOUBLE_CLICK_TIME;

    if (CheckBounds(*frames.hotbar, point)) {
        dropOnHotbar(slots, slot, point);
    } else if (slot.isInHotbar()) {
        slots.MoveToInventory(slot);
    } else if (isSecondClick && CheckBounds(*frames.inventory, point)) {
        slot.lastRelease = 0; // a third click starts afresh
        if (const auto empty = slots.FindLowestEmpty())
            slots.Swap(slot, *empty);
    }
}

} // namespace quelmar::backpack
