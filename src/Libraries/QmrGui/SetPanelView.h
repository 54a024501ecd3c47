// The objects of the set panel: the sets on the left, a grid of items in the middle and a preview on the right.
#pragma once

#include "Libraries/QmrGui/QmrGui.h"
#include "platform/services/BuildingSets.h"

namespace quelmar::widgets {

inline constexpr int ITEM_SIDE = 64;

struct SetPanelView {
    SetPanelView(const QmrGui& library, const Client& client);

    // Makes the large preview a square as wide as its column, with the item's name below it.
    void fitPreview() const;

    // Keeps the sets below their heading and their names whole, on a panel too small for either.
    void fitSetList(const std::vector<Ref<TextButton>>& setButtons) const;

    Ref<Frame> panel;
    Ref<Frame> setColumn;
    Ref<TextLabel> setsHeader;
    Ref<Frame> setsList;
    Ref<Frame> itemsFrame;
    Ref<BoolValue> scrollBottom; // of the items
    Ref<Frame> itemPreview;
    Ref<ImageLabel> largePreview;
    Ref<Frame> textPanel;
    Ref<TextLabel> rolloverText;
    Ref<TextButton> cancelButton;
};

Ref<TextButton> makeSetButton(const BuildingSet& set, std::size_t row);
void showSetButton(TextButton& setButton, bool isSelected, bool isHovered);

struct ItemButton {
    ItemButton(const std::string& name, std::int64_t id);

    Ref<ImageButton> addShapeArrow(const Client& client) const;

    Ref<ImageLabel> image;
    Ref<TextButton> button;
    Ref<Frame> frame;
};

} // namespace quelmar::widgets
