/*
 * Keeps every slot in one vector, hotbar slots first and inventory slots behind them, so that a
 * slot's index is its place in the vector plus one. Tools come in through `add` or `addFirst`,
 * which ask `freeSlot` for room, and go out through `remove`, `removeAll` or `Swap`, which end in
 * `deleteIfEmpty`. Whoever obtains an inventory slot has to fill it at once, because an empty one
 * must not stay. `AdjustHotbarFrames` lays out the hotbar, while `Reposition` and `fitCanvas` do
 * so for the grid.
 */
#include "Modules/BackpackScript/Slots.h"

namespace quelmar::backpack {
namespace {

Ref<Slot> firstOf(std::span<const Ref<Slot>> slots, const auto& matches)
{
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? nullptr : *found;
}

bool holdsTool(const Ref<Slot>& slot)
{
    return slot->tool() != nullptr;
}

} // namespace

Slots::Slots(Frames& frames, Equipment& equipment) : frames(frames), equipment(equipment)
{
    while (slots.size() < hotbarCount())
        MakeSlot()->button->Parent = frames.hotbar;
    AdjustHotbarFrames();
}

// Looks through the hotbar first. Null would match the first empty slot, so pass a real tool.
Ref<Slot> Slots::holding(const Ref<Object>& tool) const
{
    return firstOf(slots, [&](const Ref<Slot>& slot) { return slot->tool() == tool; });
}

Ref<Slot> Slots::FindLowestEmpty() const
{
    return firstOf(hotbar(), std::not_fn(holdsTool));
}

Ref<Slot> Slots::marked() const
{
    return firstOf(slots, &Slot::isMarked);
}

bool Slots::isDragging() const
{
    return std::ranges::any_of(slots, &Slot::isDragged);
}

void Slots::add(const Ref<CarriedTool>& tool)
{
    const auto slot = freeSlot();
    slot->Fill(tool);
    if (slot->isInHotbar())
        AdjustHotbarFrames();
}

void Slots::addFirst(const Ref<CarriedTool>& tool)
{
    // `freeSlot` runs once, before the loop, and may append a slot. Going down from the gap copies
    // each tool before it is overwritten: with A and B in slots 1 and 2 and slot 3 empty, B goes
    // to 3, then A to 2. If slot 1 is the gap, nothing moves.
    for (auto i = static_cast<std::size_t>(freeSlot()->index()) - 1; i > 0; --i)
        slots[i]->Fill(slots[i - 1]->tool());
    slots.front()->Fill(tool);
    AdjustHotbarFrames();
}

void Slots::remove(const Ref<Object>& tool)
{
    const auto slot = holding(tool);
    if (!slot)
        return;
    slot->Clear();
    if (slot->isInHotbar())
        AdjustHotbarFrames();
    deleteIfEmpty(*slot);
}

void Slots::removeAll()
{
    // Walks a copy, as deleting changes `slots`. From the back, each deleted slot is the last one,
    // so no others have to slide.
    for (const auto& slot : std::vector(slots.rbegin(), slots.rend())) {
        slot->Clear();
        deleteIfEmpty(*slot);
    }
    AdjustHotbarFrames();
}

// Does not lay out the hotbar again. That matters while the inventory is closed, when empty hotbar
// slots are hidden.
void Slots::Swap(Slot& one, Slot& other)
{
    const Ref<CarriedTool> tool = one.tool();
    one.Fill(other.tool());
    other.Fill(tool);
    deleteIfEmpty(one);
    deleteIfEmpty(other);
}

void Slots::MoveToInventory(Slot& hotbarSlot)
{
    const auto slot = makeInventorySlot();
    Swap(*slot, hotbarSlot);
    stow(*slot);
}

void Slots::stow(Slot& inventorySlot)
{
    // The new slot has no result number, so it stays hidden until `clearResults` or a new search.
    if (showsResults)
        inventorySlot.button->Visible = false;
    if (inventorySlot.IsEquipped())
        equipment.UnequipAllTools();
}

void Slots::AdjustHotbarFrames()
{
    const bool open = frames.isOpen();
    const auto filled = static_cast<int>(std::ranges::count_if(hotbar(), holdsTool));
    int place = 0;
    for (const auto& slot : hotbar()) {
        slot->setLocked(!open);
        slot->button->Visible = open || holdsTool(slot);
        // Closed, tools in slots 2 and 5 take places 1 and 2 of 2. Open, each slot stands at its
        // own index.
        if (slot->button->Visible)
            slot->place(frames.layout.hotbarPlace(++place, open ? frames.layout.hotbarSlots : filled));
    }
    frames.UpdateArrowFrame(filled > 0);
}

void Slots::showResults(const std::vector<Ref<Slot>>& results)
{
    showsResults = true;
    for (const auto& slot : inventory())
        slot->resultIndex.reset();
    // Results are numbered as if they were the first inventory slots: with 10 hotbar slots they
    // get 11, 12 and so on, which `gridPlace` turns into the top of the grid.
    int index = frames.layout.hotbarSlots;
    for (const auto& slot : results)
        slot->resultIndex = ++index;
    for (const auto& slot : inventory()) {
        slot->button->Visible = slot->resultIndex.has_value();
        Reposition(*slot);
    }
    frames.grid->CanvasPosition = Vec2();
}

void Slots::clearResults()
{
    if (!std::exchange(showsResults, false))
        return;
    for (const auto& slot : inventory()) {
        slot->resultIndex.reset();
        slot->button->Visible = true;
        Reposition(*slot);
    }
}

// The button's handlers keep the slot alive until the button is destroyed.
Ref<Slot> Slots::MakeSlot()
{
    auto slot = std::make_shared<Slot>(frames.layout, equipment, static_cast<int>(slots.size()) + 1);
    // Weak, since the event belongs to the slot itself: a strong reference would keep the slot
    // alive for good.
    slot->ShownEquipped.connect([this, weak = std::weak_ptr(slot)] { lastEquipped = weak; });
    slot->button->Clicked.connect([this, slot] { Clicked.fire(slot); });
    // The grid would clip a slot that is dragged out of it.
    slot->button->DragBegan.connect(
        [this, slot] { slot->beginDrag(slot->isInHotbar() ? frames.hotbar : frames.inventory); });
    slot->button->DragEnded.connect([this, slot](Vec2 point) {
        slot->endDrag();
        Dropped.fire(slot, point);
    });
    return slots.emplace_back(std::move(slot));
}

Ref<Slot> Slots::makeInventorySlot()
{
    auto slot = MakeSlot();
    Reposition(*slot);
    // The canvas must have grown before the scroll range is read, or the grid would stop short of
    // the new slot.
    fitCanvas();
    if (frames.isOpen() && !showsResults)
        frames.grid->CanvasPosition = {0, frames.grid->scrollRange().Y};
    slot->button->Parent = frames.grid;
    return slot;
}

Ref<Slot> Slots::freeSlot()
{
    const auto empty = FindLowestEmpty();
    return empty ? empty : makeInventorySlot();
}

// A drag, a mark and a place among the results are the slot's own, and end with it.
void Slots::deleteIfEmpty(Slot& slot)
{
    if (slot.isInHotbar() || slot.tool())
        return;
    const auto place = slots.begin() + (slot.index() - 1);
    // Holds the slot through the rest of this method, since destroying the button drops the
    // handlers' references. Afterwards the caller's `slot` may be gone.
    const Ref<Slot> deleted = *place;
    for (auto later = slots.erase(place); later != slots.end(); ++later) {
        (*later)->SlideBack();
        Reposition(**later);
    }
    deleted->button->destroy();
    fitCanvas();
    SlotDeleted.fire();
}

void Slots::Reposition(Slot& slot) const
{
    slot.place(frames.layout.gridPlace(slot.resultIndex.value_or(slot.index())));
}

void Slots::fitCanvas() const
{
    // Counts all slots, even while a search hides some. With the last row at 130 and icons of 60,
    // the height is 190 plus the buffer.
    const double lastRow = frames.layout.gridPlace(slots.back()->index()).Y;
    frames.grid->CanvasSize = {0, 0, 0, lastRow + frames.layout.iconSize + ICON_BUFFER};
}

} // namespace quelmar::backpack
