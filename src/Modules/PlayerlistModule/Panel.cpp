/*
 * Builds the list's container, with the scrolling rows and the clipping frame for the pop-up
 * inside it. The number of columns decides the width and position, while the height of the rows
 * and the room in the container decide how tall the list is. Either a new row height or a resized
 * root leads to the same recalculation.
 */
#include "Modules/PlayerlistModule/Panel.h"

namespace quelmar::playerlist {
namespace {

constexpr double POPUP_WIDTH = 150;
constexpr const char* SELECTION_GROUP = "PlayerListSelection";

Ref<ScrollingFrame> makeScrollList(const Look& look)
{
    // On a television the list starts below the fixed top row, at 80 + 5 = 85.
    const double topRowRoom = look.isTenFoot ? look.PlayerEntrySizeY + look.TILE_SPACING : 0;
    return Create<ScrollingFrame>({
        prop::Name = "ScrollList",
        prop::Position = {0, 0, 0, topRowRoom},
        prop::BackgroundTransparency = 1,
        prop::BorderWidth = 0,
        prop::BarThickness = 6,
        prop::ZIndex = look.zIndex,
        prop::SelectionImage = Create<Frame>({prop::Visible = false}),
    });
}

Ref<Frame> makePopupClipFrame()
{
    // Stands left of the list with a gap of two pixels. Clipping hides a pop-up parked beyond its
    // right edge, so it seems to slide out from the list.
    return Create<Frame>({
        prop::Name = "PopupClipFrame",
        prop::Position = {0, -POPUP_WIDTH - social::ENTRY_PAD, 0, 0},
        prop::Size = {0, POPUP_WIDTH, 1.5, 0},
        prop::BackgroundTransparency = 1,
        prop::Clips = true,
    });
}

} // namespace

Panel::Panel(Client& client, const Look& look)
    : look(look),
      scrollList(makeScrollList(look)),
      popupClipFrame(makePopupClipFrame()),
      container(Create<Frame>({
          prop::Name = "PlayerListContainer",
          prop::Visible = false,
          prop::BackgroundTransparency = 1,
          prop::Parent = client.root,
          scrollList,
          popupClipFrame,
      }))
{
    // Gives the container a valid size and place before any statistic is known.
    setColumnCount(0);
    client.root->AbsoluteSize.onChange([this, &client] { client.tasks.spawn([this] { resizePlayerList(); }); });
    if (look.isTenFoot)
        client.selection.addGroup(SELECTION_GROUP, {scrollList});
    else
        client.selection.addParentGroup(SELECTION_GROUP, container);
}

void Panel::setColumnCount(std::size_t count)
{
    const double width = look.rowWidth(count);
    // With two columns a desktop list is 170 + 2 * 77 = 324 wide and ends at the right screen
    // edge; a television list is 860 wide and centred, starting 430 left of the middle.
    container->Position = look.isTenFoot ? Dim2{0.5, -width / 2, 0, 110} : Dim2{1, -width, 0, 2};
    container->Size = {0, width, look.isTenFoot ? 0.8 : 0.5, 0};
}

void Panel::setRowsHeight(double height)
{
    rowsHeight = height;
    resizePlayerList();
}

// The scrolling frame keeps its scroll position within the new range by itself. On a television the list stands
// below the top row, and ends with the container all the same, above the hotbar.
void Panel::resizePlayerList()
{
    // Never negative, even while the container is shorter than the top row.
    const double room = std::max(0.0, container->AbsoluteSize->Y - scrollList->Position->Y.Offset);
    scrollList->CanvasSize = {0, 0, 0, rowsHeight};
    // Rows of 600 in a room of 400 give a frame of 400 that scrolls; rows of 300 give one of 300.
    scrollList->Size = {1, 2 * look.rowMargin, 0, std::min(rowsHeight, room)};
}

} // namespace quelmar::playerlist
