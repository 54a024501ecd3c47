/*
 * Keeps the items sorted by order and lays them side by side from the bar's edge, doing so again
 * whenever one comes, goes or changes its size.
 */
#include "CoreScripts/Topbar/MenuBar.h"

namespace quelmar::topbar {

MenuBar::MenuBar(Alignment alignment, Ref<GuiObject> dock) : alignment(alignment), dock(std::move(dock)) {}

void MenuBar::setPresent(const MenuItem& item, bool present)
{
    if (!item.instance)
        return;
    // Items are told apart by their instance, not by their order, which several may share.
    const auto member =
        std::ranges::find(members, item.instance, [](const Member& each) { return each.item.instance; });
    if (present && member == members.end())
        AddItemInOrder(item);
    else if (!present && member != members.end())
        RemoveItem(member);
}

void MenuBar::AddItemInOrder(const MenuItem& item)
{
    // Among equal orders the newcomer goes in first, nearer to the edge.
    const auto place = std::ranges::find_if(members, [&](const Member& each) { return each.item.order >= item.order; });
    members.insert(place, {item, item.instance->Size.onChange(this, &MenuBar::arrange)});
    // Placed before it gets its parent, so that it first appears in its right position.
    arrange();
    item.instance->Parent = dock;
}

void MenuBar::RemoveItem(std::vector<Member>::iterator member)
{
    // Copied out because erase invalidates the iterator.
    const Member removed = *member;
    members.erase(member);
    removed.sizeWatch.disconnect();
    removed.item.instance->Parent = nullptr;
    arrange();
}

void MenuBar::arrange()
{
    double taken = 0;
    // Walks a copy, so that a handler set off by a move may change the members.
    for (const Member& member : std::vector(members)) {
        const double width = member.item.GetWidth();
        // On the right, widths of 50 and 170 give offsets of -50 and -220.
        member.item.instance->Position =
            alignment == Alignment::Left ? Dim2{0, taken, 0, 0} : Dim2{1, -(taken + width), 0, 0};
        taken += width;
    }
}

} // namespace quelmar::topbar
