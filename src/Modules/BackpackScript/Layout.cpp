/*
 * Derives the backpack's measures from the device and turns slot numbers into pixel corners. The
 * icon and font sizes depend on the ten-foot test, the numbers of slots and rows on the phone
 * test, and neither test affects the other.
 */
#include "Modules/BackpackScript/Layout.h"

#include "Modules/TenFootInterface/TenFootInterface.h"

namespace quelmar::backpack {
namespace {

constexpr double ICON_SIZE = 60;
constexpr double TEN_FOOT_ICON_SIZE = 100;
constexpr int FONT_SIZE = 14;
constexpr int TEN_FOOT_FONT_SIZE = 24;
constexpr int HOTBAR_SLOTS_FULL = 10;
constexpr int HOTBAR_SLOTS_MINI = 3;
constexpr int INVENTORY_ROWS_FULL = 4;
constexpr int INVENTORY_ROWS_MINI = 2;
constexpr double HOTBAR_SLOTS_WIDTH_CUTOFF = 1024;

} // namespace

Layout Layout::of(Client& client)
{
    const bool tenFoot = quelmar::isTenFoot(client);
    // Touch and a narrow screen are both required, so a touch screen exactly 1024 wide keeps the
    // full hotbar.
    const bool phone = client.device.hasTouch && client.screen.size().X < HOTBAR_SLOTS_WIDTH_CUTOFF;
    return {
        .isTenFoot = tenFoot,
        .iconSize = tenFoot ? TEN_FOOT_ICON_SIZE : ICON_SIZE,
        .fontSize = tenFoot ? TEN_FOOT_FONT_SIZE : FONT_SIZE,
        .hotbarSlots = phone ? HOTBAR_SLOTS_MINI : HOTBAR_SLOTS_FULL,
        .inventoryRows = phone ? INVENTORY_ROWS_MINI : INVENTORY_ROWS_FULL,
    };
}

Vec2 Layout::hotbarSize() const
{
    // One gap before each slot and one after the last: 5 + 10 * 65 = 655.
    return {ICON_BUFFER + hotbarSlots * (iconSize + ICON_BUFFER), iconSize + 2 * ICON_BUFFER};
}

Vec2 Layout::inventorySize() const
{
    return {hotbarSize().X, inventoryRows * hotbarSize().Y + INVENTORY_HEADER_SIZE};
}

Vec2 Layout::hotbarPlace(int place, int total) const
{
    // Places count from 1. In a run of three, place 1 lies one step left of the middle; in a run
    // of two, half a step.
    const double fromMiddle = place - (total + 1) / 2.0;
    return {(hotbarSize().X - iconSize) / 2 + (iconSize + ICON_BUFFER) * fromMiddle, ICON_BUFFER};
}

Vec2 Layout::gridPlace(int index) const
{
    const int column = (index - 1) % hotbarSlots;
    // With a hotbar of ten, slot 11 starts row 0 and slot 21 row 1. The lower bound keeps a hotbar
    // number from giving row -1.
    const int row = std::max(0, (index - 1) / hotbarSlots - 1);
    return Vec2{ICON_BUFFER, ICON_BUFFER} + Vec2{column, row} * (iconSize + ICON_BUFFER);
}

} // namespace quelmar::backpack
