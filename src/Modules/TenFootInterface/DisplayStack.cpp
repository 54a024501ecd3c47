#include "Modules/TenFootInterface/DisplayStack.h"

namespace quelmar {
namespace {

constexpr double GAP = 4;

Ref<ImageButton> makeContainer(const Ref<Object>& root)
{
    return Create<ImageButton>({
        prop::Name = "TopRightContainer",
        prop::Position = {1, -360, 0, 10},
        prop::Size = {0, 350, 0, 100},
        prop::BackgroundTransparency = 1,
        prop::AutoColor = false,
        prop::Active = false,
        prop::Parent = root,
    });
}

double topOf(const GuiObject& item)
{
    return item.Position->Y.Offset;
}

double placeBelow(const GuiObject& item)
{
    return topOf(item) + item.Size->Y.Offset + GAP;
}

void setTop(GuiObject& item, double top)
{
    item.Position = {item.Position->X, {item.Position->Y.Scale, top}};
}

} // namespace

void DisplayStack::add(const Ref<GuiObject>& item)
{
    if (!holder)
        holder = makeContainer(root);
    setTop(*item, items.empty() ? 0 : placeBelow(*items.back()));
    item->Parent = holder;
    item->Visible.onChange([this, index = items.size()](bool shown) { shown ? makeRoom(index) : closeGap(index); });
    items.push_back(item);
}

void DisplayStack::closeGap(std::size_t hidden)
{
    for (std::size_t index = items.size() - 1; index > hidden; --index)
        setTop(*items[index], topOf(*items[index - 1]));
}

void DisplayStack::makeRoom(std::size_t shown)
{
    for (std::size_t index = shown + 1; index < items.size(); ++index)
        setTop(*items[index], placeBelow(*items[index - 1]));
}

} // namespace quelmar
