// One of the radial menu's six sectors: its place in the ring and its looks.
#pragma once

#include "platform/Platform.h"

#include <span>

namespace quelmar::radial {

// Clockwise from the top.
enum class Slot { Settings, PlayerList, Notifications, LeaveGame, Backpack, Chat };

inline constexpr std::array SLOTS{Slot::Settings,  Slot::PlayerList, Slot::Notifications,
                                  Slot::LeaveGame, Slot::Backpack,   Slot::Chat};

// A text size for a menu drawn smaller by the factor, no smaller than what stays readable.
int scaledFontSize(int size, double scale);

// The enabled slot that the stick points into, else one whose edge is near. Degrees clockwise from straight up.
std::optional<Slot> getSelectedObjectFromAngle(double angle, std::span<const Slot> enabled);

class Sector {
public:
    Sector(Client& client, Slot slot);

    bool isEnabled() const { return enabled; }
    void setButtonEnabled(bool value);

    bool isSelected() const { return highlight->Visible; }
    void showSelected(bool selected);

    // Lays the sector out for a ring drawn at that share of its full size.
    void fit(double scale);

    const Slot slot;
    const Ref<ImageLabel> icon;
    const Ref<TextLabel> label; // shows in the middle of the ring
    const Ref<ImageButton> hitArea;
    const Ref<ImageButton> button;

private:
    const Ref<ImageLabel> highlight;
    const bool isSmallScreen;
    bool enabled = true;
};

} // namespace quelmar::radial
