// Where the items of a paged scroll frame go, worked out from their sizes alone.
#pragma once

#include "platform/gui/Geometry.h"

#include <optional>
#include <vector>

namespace quelmar::widgets {

struct ItemPlace {
    std::optional<Vec2> corner; // none for an item before the page, or after the first that does not fit
    bool isShown = false;
};

struct PageLayout {
    int first = 0;              // the index of the first item shown
    std::optional<int> rowSize; // the items in a row, once a grid has met a row break
    bool hasMoreBelow = false;
    std::vector<ItemPlace> places;
};

// Both start at the item `first`, or earlier where the end of the list would leave room. `sizes` is not empty.
PageLayout layOutList(const std::vector<Vec2>& sizes, Vec2 room, int first);
PageLayout layOutGrid(const std::vector<Vec2>& sizes, Vec2 room, int first);

} // namespace quelmar::widgets
