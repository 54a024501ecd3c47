/*
 * Builds the frame tree that holds the slots and stacks it from the bottom of the screen root:
 * hotbar, inventory, then the optional arrow. The main frame and the inventory both start hidden.
 * The inventory's `Visible` property is the one record of whether the backpack is open. `setOpen`
 * leaves the arrow alone, so `UpdateArrowFrame` has to be called after it.
 */
#include "Modules/BackpackScript/Frames.h"

namespace quelmar::backpack {
namespace {

constexpr double BACKGROUND_FADE = 0.5;
constexpr Vec2 ARROW_SIZE{14, 9};
constexpr const char* ARROW_IMAGE_OPEN = "qmrasset://textures/ui/Backpack_Open.png";
constexpr const char* ARROW_IMAGE_CLOSE = "qmrasset://textures/ui/Backpack_Close.png";

// Centred, with its bottom `rise` above its parent's.
Dim2 standing(Vec2 size, double rise)
{
    // A hotbar of 655 by 70 with no rise gets its corner 327.5 left of the middle and 70 above the
    // parent's bottom.
    return {0.5, -size.X / 2, 1, -size.Y - rise};
}

Vec2 arrowFrameSize(const Layout& layout)
{
    return {layout.iconSize, layout.iconSize / 2};
}

Ref<Frame> makePanel(const std::string& name, Vec2 size)
{
    return makePlain<Frame>(name, {
                                      prop::Size = Dim2::pixels(size),
                                      prop::BackgroundColor = BACKGROUND_COLOR,
                                      prop::BackgroundTransparency = BACKGROUND_FADE,
                                  });
}

// Its scroll bar lies just outside the inventory.
Ref<ScrollingFrame> makeGrid()
{
    // The canvas starts with no size, so there is nothing to scroll until it is given one.
    const auto grid =
        makePlain<ScrollingFrame>("ScrollingFrame", {prop::Selectable = false, prop::CanvasSize = Dim2()});
    grid->Position = {0, 0, 0, INVENTORY_HEADER_SIZE};
    // The width reaches one pixel more than the bar's thickness beyond the inventory. The height
    // gives back what the header takes, so both end at the same bottom edge.
    grid->Size = {1, grid->BarThickness + 1, 1, -INVENTORY_HEADER_SIZE};
    return grid;
}

} // namespace

Frames::Frames(const Layout& layout, const Ref<ScreenGui>& root, bool withArrow)
    : layout(layout),
      main(makePlain<Frame>("Backpack", {prop::Visible = false, prop::Parent = root})),
      hotbar(makePlain<Frame>("Hotbar", {prop::Size = Dim2::pixels(layout.hotbarSize()), prop::Parent = main})),
      inventory(makePanel("Inventory", layout.inventorySize())),
      grid(makeGrid())
{
    // The inventory rises by the hotbar's height and so rests directly on it.
    hotbar->Position = standing(layout.hotbarSize(), 0);
    inventory->Position = standing(layout.inventorySize(), layout.hotbarSize().Y);
    Set(inventory, {prop::Active = true, prop::Visible = false, prop::Parent = main, grid});

    if (withArrow) {
        arrowIcon = makePlain<ImageLabel>("Icon", {prop::Size = Dim2::pixels(ARROW_SIZE)});
        arrowIcon->Position = {0.5, -ARROW_SIZE.X / 2, 0.5, -ARROW_SIZE.Y / 2};
        arrow = Set(makePanel("Arrow", arrowFrameSize(layout)), {prop::Parent = main, arrowIcon});
    }
}

void Frames::setOpen(bool open)
{
    inventory->Visible = open;
    hotbar->Active = open;
}

void Frames::UpdateArrowFrame(bool hotbarHoldsTools)
{
    if (!arrow)
        return;
    // An open inventory keeps the hotbar's height in the sum even when the hotbar is empty. With
    // ten slots of 60 and four rows the arrow stands at 70 + 320 = 390 when open, at 70 when
    // closed over tools, and at 0 when closed over none.
    const double hotbarRise = isOpen() || hotbarHoldsTools ? layout.hotbarSize().Y : 0;
    const double inventoryRise = isOpen() ? layout.inventorySize().Y : 0;
    arrow->Position = standing(arrowFrameSize(layout), hotbarRise + inventoryRise);
    arrowIcon->Image = isOpen() ? ARROW_IMAGE_CLOSE : ARROW_IMAGE_OPEN;
}

} // namespace quelmar::backpack
