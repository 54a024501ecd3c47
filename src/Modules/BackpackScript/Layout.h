// The backpack's measures on this screen, and the look from which its objects start.
#pragma once

#include "platform/Platform.h"

namespace quelmar::backpack {

inline constexpr double ICON_BUFFER = 5;
inline constexpr double INVENTORY_HEADER_SIZE = 40;
inline constexpr Color BACKGROUND_COLOR = Color::rgb(31, 31, 31);
inline constexpr Color SLOT_EQUIP_COLOR = Color::rgb(90, 142, 233);

// Slots are counted from 1: first the hotbar's, then the inventory's, in rows as long as the hotbar.
struct Layout {
    static Layout of(Client& client);

    bool isTenFoot = false;
    double iconSize = 0;
    int fontSize = 0;
    int hotbarSlots = 0;
    int inventoryRows = 0; // that show without scrolling

    Vec2 slotSize() const { return {iconSize, iconSize}; }
    Vec2 hotbarSize() const;
    Vec2 inventorySize() const;

    // The corner of the slot at `place` of a run of `total` that is centred in the hotbar.
    Vec2 hotbarPlace(int place, int total) const;

    // The corner of an inventory slot in the grid.
    Vec2 gridPlace(int index) const;
};

// Clear, without a border, and as large as its parent.
template <class T>
Ref<T> makePlain(const std::string& name, std::type_identity_t<Body<T>> body = {})
{
    const auto object = Create<T>({
        prop::Name = name,
        prop::Size = FULL_SIZE,
        prop::BackgroundColor = BLACK,
        prop::BackgroundTransparency = 1,
        prop::BorderColor = BLACK,
        prop::BorderWidth = 0,
    });
    if constexpr (std::derived_from<T, TextObject>) {
        const Font font = std::same_as<T, TextButton> ? Font::SansBold : Font::Sans;
        Set(object, {prop::Text = "", prop::Font = font, prop::TextColor = WHITE, prop::TextWrapped = true});
    }
    return Set(object, body);
}

} // namespace quelmar::backpack
