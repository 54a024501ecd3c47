/*
 * Builds the objects of the set panel, arranges them for the panel's current size and makes the
 * buttons that fill its two lists. The constructor creates the fixed parts and gives them drawing
 * layers; the fitting methods later replace some of its proportions with pixel sizes, so they need
 * to run again after a resize. Set and item buttons are made separately, when their data is known,
 * and therefore carry their own layers. Clicks and selection are left to the caller.
 */
#include "Libraries/QmrGui/SetPanelView.h"

#include "Libraries/QmrGui/Looks.h"

namespace quelmar::widgets {
namespace {

constexpr int PANEL_Z = 6;
// Both the height of a set button and the distance between rows, so the rows touch without
// overlapping.
constexpr std::size_t SET_ROW_HEIGHT = 18;
constexpr int SET_NAME_SIZE = 18;
constexpr int SMALLEST_SET_NAME_SIZE = 9;
// The usual place of the list, 6% down the column and filling the other 94%. fitSetList returns to
// these values when the column is tall enough.
constexpr Dim2 SET_LIST_POSITION{0, 0, 0.06, 0};
constexpr Dim2 SET_LIST_SIZE{1, -6, 0.94, 0};
constexpr Color SELECTED_GREEN = Color::rgb(0, 204, 0);

void setZBelow(const Object& holder, int z)
{
    // Objects without a ZIndex, such as value objects, are passed over.
    for (const auto& descendant : holder.descendants()) {
        if (const auto object = as<GuiObject>(descendant))
            object->ZIndex = z;
    }
}

Ref<TextLabel> heading(const char* name, Body<TextLabel> body)
{
    // The body is applied after the shared looks, so it can override them.
    return Set(label(name, Font::ArialBold, 24, {prop::TextAlignX = AlignX::Left, prop::TextAlignY = AlignY::Top}),
               body);
}

// Gathers the heading, the list and a thin dividing line into the left 23% of the panel. The list
// comes from a scrolling frame made elsewhere, so it is renamed and placed here.
Ref<Frame> makeSetColumn(const Ref<Frame>& list, const Ref<TextLabel>& header)
{
    return clearFrame("Sets", {
                                  prop::Position = {0, 0, 0, 5},
                                  prop::Size = {0.23, 0, 1, -5},
                                  Create<Frame>({
                                      prop::Name = "Line",
                                      prop::BackgroundColor = WHITE,
                                      prop::BackgroundTransparency = 0.7,
                                      prop::BorderWidth = 0,
                                      prop::Position = {1, -3, 0.06, 0},
                                      prop::Size = {0, 3, 0.9, 0},
                                  }),
                                  Set(list, {prop::Name = "SetsLists", prop::BackgroundTransparency = 1,
                                             prop::Position = SET_LIST_POSITION, prop::Size = SET_LIST_SIZE}),
                                  header,
                              });
}

} // namespace

SetPanelView::SetPanelView(const QmrGui& library, const Client& client)
{
    const TrueScrollingFrame sets = library.CreateTrueScrollingFrame();
    const TrueScrollingFrame items = library.CreateTrueScrollingFrame();
    setsList = sets.scrollingFrame;
    setsHeader = heading("SetsHeader", {prop::Text = "Sets", prop::Size = {0, 47, 0, 24}});
    setColumn = makeSetColumn(setsList, setsHeader);
    itemsFrame = items.scrollingFrame;
    // Found by name inside the control frame. Its changes tell the browser when to load more
    // items.
    scrollBottom = items.controlFrame->findChild<BoolValue>("ScrollBottom");

    rolloverText = heading("RolloverText", {prop::TextWrapped = true, prop::Size = {1, 0, 0, 48}});
    // These proportions and the preview's height of 170 are provisional: fitPreview replaces them
    // with sizes taken from the real column.
    textPanel = clearFrame("TextPanel", {prop::Position = {0, 0, 0.45, 0}, prop::Size = {1, 0, 0.55, 0}, rolloverText});
    largePreview = picture("LargePreview", "", {prop::Size = {1, 0, 0, 170}});
    itemPreview = clearFrame(
        "ItemPreview", {prop::Position = {0.8, 5, 0.085, 0}, prop::Size = {0.21, 0, 0.9, 0}, textPanel, largePreview});
    cancelButton =
        blankButton("CancelButton", {
                                        prop::Skin = Skin::DefaultButton,
                                        prop::Modal = true,
                                        prop::Position = {1, -32, 0, -2},
                                        prop::Size = {0, 34, 0, 34},
                                        picture("CancelImage", assetAddress(client, asset::CANCEL),
                                                {prop::Position = {0, -2, 0, -2}, prop::Size = {0, 16, 0, 16}}),
                                    });
    // Across the panel, the sets end at 0.23, the items run from 0.24 to 0.78 and the preview
    // starts at 0.8. The caller may replace the panel's own size and position, and these shares
    // scale with it.
    panel = clearFrame("SetPanel",
                       {
                           prop::Skin = Skin::RoundedDialog,
                           prop::Active = true,
                           prop::Position = {0.2, 29, 0.1, 24},
                           prop::Size = {0.6, -58, 0.64, 0},
                           prop::ZIndex = PANEL_Z,
                           itemPreview,
                           setColumn,
                           cancelButton,
                           Set(itemsFrame, {prop::Name = "ItemsFrame", prop::BackgroundTransparency = 1,
                                            prop::Position = {0.24, 0, 0.085, 0}, prop::Size = {0.54, 0, 0.85, 0}}),
                           Set(items.controlFrame, {prop::Position = {0.76, 5, 0, 0}}),
                       });
    // The whole panel goes first and the control frames after it. The items' control frame lies
    // inside the panel, so in the reverse order this pass would put its contents back on the lower
    // layer.
    setZBelow(*panel, PANEL_Z);
    setZBelow(*sets.controlFrame, PANEL_Z + 1);
    setZBelow(*items.controlFrame, PANEL_Z + 1);
}

void SetPanelView::fitPreview() const
{
    // With a column 150 wide and 400 high, the preview becomes 150 by 150, starting 75 left of the
    // middle, and the text begins at 150 with a height of 250.
    const Vec2 column = itemPreview->AbsoluteSize;
    Set(largePreview, {prop::Position = {0.5, -column.X / 2, 0, 0}, prop::Size = {0, column.X, 0, column.X}});
    Set(textPanel, {prop::Position = {0, 0, 0, column.X}, prop::Size = {1, 0, 0, column.Y - column.X}});
}

void SetPanelView::fitSetList(const std::vector<Ref<TextButton>>& setButtons) const
{
    const double headingFoot = setsHeader->AbsoluteSize->Y;
    // The list normally starts at 6% of the column's height. At 300 pixels that is 18, above the
    // foot of a heading 24 high, so the list is moved down to 24; at 500 it is 30 and the usual
    // place holds.
    const bool isCrowded = setColumn->AbsoluteSize->Y * SET_LIST_POSITION.Y.Scale < headingFoot;
    setsList->Position = isCrowded ? Dim2{0, 0, 0, headingFoot} : SET_LIST_POSITION;
    // The height gives up exactly what the heading takes, so the list still ends at the foot of
    // the column.
    setsList->Size = isCrowded ? Dim2{1, -6, 1, -headingFoot} : SET_LIST_SIZE;

    // Long names get smaller letters rather than lose their ends, and the others follow them.
    const auto isCut = [](const Ref<TextButton>& setButton) {
        return setButton->TextBounds->X > setButton->AbsoluteSize->X;
    };
    // Each call starts again from the largest size, so names grow back when the panel widens. All
    // buttons get the same size before any is measured. If a name is still cut at the smallest
    // size, the buttons stay at that size; with no buttons the first round ends the search.
    for (int size = SET_NAME_SIZE; size >= SMALLEST_SET_NAME_SIZE; --size) {
        for (const auto& setButton : setButtons)
            setButton->FontSize = size;
        if (std::ranges::none_of(setButtons, isCut))
            return;
    }
}

// The row is the set's index in the list: row 3 starts 54 pixels down. The set's id and name are
// also stored as child values on the button.
Ref<TextButton> makeSetButton(const BuildingSet& set, std::size_t row)
{
    return button("SetButton", Font::Arial, SET_NAME_SIZE,
                  {
                      prop::Text = set.Name,
                      prop::TextAlignX = AlignX::Left,
                      prop::BackgroundColor = WHITE,
                      prop::BackgroundTransparency = 1,
                      prop::BorderWidth = 0,
                      prop::AutoColor = false,
                      prop::Position = {0, 5, 0, SET_ROW_HEIGHT * row},
                      prop::Size = {1, -5, 0, SET_ROW_HEIGHT},
                      prop::ZIndex = PANEL_Z,
                      Create<IntValue>({prop::Name = "SetId", prop::Value = set.CategoryId}),
                      Create<StringValue>({prop::Name = "SetName", prop::Value = set.Name}),
                  });
}

void showSetButton(TextButton& setButton, bool isSelected, bool isHovered)
{
    // The colour alone separates a selected row from a hovered one, as both are lit in the same
    // way.
    setButton.BackgroundColor = isSelected ? SELECTED_GREEN : WHITE;
    lightRow(setButton, isSelected || isHovered);
}

// Builds the item from the inside out, image within button within frame, and leaves the frame
// without a parent so that the caller can position it before it appears.
ItemButton::ItemButton(const std::string& name, std::int64_t id)
{
    // The image reaches 7 pixels past the button on every side and lies one layer above it.
    image = picture("ButtonImage", "",
                    {prop::Position = {0, -7, 0, -7}, prop::Size = {1, 14, 1, 14}, prop::ZIndex = PANEL_Z + 1});
    button = blankButton("Button", {
                                       prop::Skin = Skin::StandardButton,
                                       prop::Position = {0.025, 0, 0.025, 0},
                                       prop::Size = {0.95, 0, 0.95, 0},
                                       prop::ZIndex = PANEL_Z,
                                       image,
                                   });
    // The frame is a full grid cell, while the button inside leaves 2.5% free at each edge, 1.6 of
    // 64 pixels.
    frame = clearFrame("InsertAssetButton", {
                                                prop::Size = {0, ITEM_SIDE, 0, ITEM_SIDE},
                                                prop::ZIndex = PANEL_Z,
                                                Create<IntValue>({prop::Name = "AssetId", prop::Value = id}),
                                                Create<StringValue>({prop::Name = "AssetName", prop::Value = name}),
                                                button,
                                                picture("ConfigIcon", "",
                                                        {prop::Position = {1, -23, 1, -24}, prop::Size = {0, 16, 0, 16},
                                                         prop::ZIndex = PANEL_Z, prop::Visible = false}),
                                            });
}

Ref<ImageButton> ItemButton::addShapeArrow(const Client& client) const
{
    // One layer above the item's image, which would otherwise share the arrow's layer or cover it.
    // The arrow belongs to the frame, so it goes when the frame is destroyed.
    return pictureButton("DropDownButton", assetAddress(client, asset::SHAPE_ARROW),
                         {prop::Position = {1, -24, 0, 6}, prop::Size = {0, 16, 0, 16}, prop::ZIndex = PANEL_Z + 2,
                          prop::Parent = frame});
}

} // namespace quelmar::widgets
