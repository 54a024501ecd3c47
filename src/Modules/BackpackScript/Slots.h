// All the slots: which tool lies where, and where each slot stands.
#pragma once

#include "Modules/BackpackScript/Frames.h"
#include "Modules/BackpackScript/Slot.h"

#include <span>

namespace quelmar::backpack {

// A hotbar slot may be empty. An inventory slot exists only for as long as it holds a tool.
class Slots {
public:
    Slots(Frames& frames, Equipment& equipment);

    // Hold none of these views across an equipping or a change of the slots.
    std::span<const Ref<Slot>> hotbar() const { return std::span(slots).first(hotbarCount()); }
    std::span<const Ref<Slot>> inventory() const { return std::span(slots).subspan(hotbarCount()); }

    // Each gives null when there is no such slot.
    Ref<Slot> holding(const Ref<Object>& tool) const;
    Ref<Slot> FindLowestEmpty() const;
    Ref<Slot> marked() const;
    Ref<Slot> lastEquippedSlot() const { return lastEquipped.lock(); }

    bool isDragging() const;

    // Into the lowest empty hotbar slot, else into a new inventory slot.
    void add(const Ref<CarriedTool>& tool);

    // Into slot 1; the tools before the first gap move up by one.
    void addFirst(const Ref<CarriedTool>& tool);

    void remove(const Ref<Object>& tool);
    void removeAll();

    // Exchanges the tools, and deletes an inventory slot that is left empty.
    void Swap(Slot& one, Slot& other);

    void MoveToInventory(Slot& hotbarSlot);

    // For a tool that has just come from the hotbar: unequips it and keeps it out of the search results.
    void stow(Slot& inventorySlot);

    // Shows all hotbar slots while the inventory is open, else those with a tool, side by side.
    void AdjustHotbarFrames();

    // Shows only these inventory slots, in this order, until `clearResults`.
    void showResults(const std::vector<Ref<Slot>>& results);
    void clearResults();

    Event<> SlotDeleted;
    Event<Ref<Slot>> Clicked;
    Event<Ref<Slot>, Vec2> Dropped; // the slot is back in its place by then; a click is a drop too

private:
    std::size_t hotbarCount() const { return static_cast<std::size_t>(frames.layout.hotbarSlots); }

    Ref<Slot> MakeSlot();
    Ref<Slot> makeInventorySlot();
    Ref<Slot> freeSlot();
    void deleteIfEmpty(Slot& slot);
    void Reposition(Slot& slot) const;
    void fitCanvas() const;

    Frames& frames;
    Equipment& equipment;
    std::vector<Ref<Slot>> slots;
    std::weak_ptr<Slot> lastEquipped;
    bool showsResults = false;
};

} // namespace quelmar::backpack
