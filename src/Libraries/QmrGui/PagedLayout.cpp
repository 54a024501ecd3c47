/*
 * Works out which items of a scrolling list or grid fit into a room, and where they go. Both
 * layouts clamp the requested first item, move it back while earlier content still fits, and only
 * then place items forward. The places are measured from the final first item, so that order
 * matters. The code keeps no state between calls.
 */
#include "Libraries/QmrGui/PagedLayout.h"

#include <cmath>
#include <span>

namespace quelmar::widgets {
namespace {

using Sizes = std::vector<Vec2>;

PageLayout pageFrom(const Sizes& sizes, int first)
{
    // The sizes must not be empty, or the upper bound would be -1, which std::clamp does not
    // allow. Items that are never placed keep a default ItemPlace.
    return {.first = std::clamp(first, 0, static_cast<int>(sizes.size()) - 1),
            .places = std::vector<ItemPlace>(sizes.size())};
}

// The height of the rows from `first` on, counted until it fills the room.
double gridHeightFrom(const Sizes& sizes, Vec2 room, int first)
{
    double height = 0;
    Vec2 row;
    for (const Vec2 size : std::span(sizes).subspan(first)) {
        if (height >= room.Y)
            break;
        if (row.X + size.X >= room.X) {
            height += row.Y;
            row = {};
        }
        row = {row.X + size.X, std::max(row.Y, size.Y)};
    }
    return height + row.Y;
}

// Moves the page back by as many whole rows as there is room for.
void fillGridBackwards(const Sizes& sizes, Vec2 room, PageLayout& page)
{
    double height = gridHeightFrom(sizes, room, page.first);
    Vec2 row;
    int inRow = 0;
    int index = page.first - 1;
    for (; index >= 0 && height + row.Y < room.Y; --index) {
        const Vec2 size = sizes[index];
        // An item that would just reach the right edge already starts a new row. The other two row
        // loops use the same test and have to agree with it.
        if (row.X + size.X >= room.X) {
            page.rowSize = inRow;
            page.first -= inRow;
            height += row.Y;
            row = {};
            inRow = 0;
        }
        row = {row.X + size.X, std::max(row.Y, size.Y)};
        ++inRow;
    }
    // The top row may be incomplete, so the loop never counted it. With 30 by 30 items in a room
    // of 100 by 100 and first at 6 of 8, the loop moves back to 3 and this line to 0.
    if (index < 0 && height + row.Y <= room.Y)
        page.first = 0;
}

// Half of what whole items leave over.
double centeringMargin(double room, double item)
{
    // A room of 100 with items of 30 leaves 10, so the margin is 5. The test avoids fmod by zero,
    // which gives NaN.
    return item > 0 ? std::ceil(std::floor(std::fmod(room, item)) / 2) : 0;
}

} // namespace

PageLayout layOutList(const Sizes& sizes, Vec2 room, int first)
{
    PageLayout page = pageFrom(sizes, first);
    double height = 0;
    for (const Vec2 size : std::span(sizes).subspan(page.first))
        height += size.Y;
    // With four items of 40 in a room of 100 and first at 3, item 2 still fits and item 1 would
    // make 120, so the page starts at 2.
    while (page.first > 0 && height < room.Y && height + sizes[page.first - 1].Y <= room.Y)
        height += sizes[--page.first].Y;

    double top = 0;
    for (int index = page.first; index < std::ssize(sizes) && top <= room.Y; ++index) {
        // An item that starts inside the room but ends below it gets a place with a false flag.
        page.places[index] = {Vec2{0, top}, top + sizes[index].Y <= room.Y};
        top += sizes[index].Y;
    }
    page.hasMoreBelow = top > room.Y;
    return page;
}

PageLayout layOutGrid(const Sizes& sizes, Vec2 room, int first)
{
    PageLayout page = pageFrom(sizes, first);
    fillGridBackwards(sizes, room, page);

    // Taken from the first item of the whole list, so the margin does not shift as the page moves.
    const Vec2 margin{centeringMargin(room.X, sizes.front().X), centeringMargin(room.Y, sizes.front().Y)};
    Vec2 corner;
    bool isFirstRow = true;
    for (int index = page.first; index < std::ssize(sizes) && corner.Y <= room.Y; ++index) {
        const Vec2 size = sizes[index];
        if (corner.X + size.X >= room.X) {
            // If the page never wraps, rowSize keeps what the backward fill left.
            if (isFirstRow)
                page.rowSize = index - page.first;
            isFirstRow = false;
            corner = {0, corner.Y + size.Y};
        }
        page.hasMoreBelow = corner.Y + size.Y > room.Y;
        page.places[index] = {corner + margin, !page.hasMoreBelow};
        corner.X += size.X;
    }
    return page;
}

} // namespace quelmar::widgets
