// How near a player must stand to talk with a non-player character: the client asks before it starts a talk,
// and the server before it marks the dialog as in use. Both keep to one timing of a walk-away.
#pragma once

#include "platform/scene/Dialog.h"

namespace quelmar {

// A client looks this often whether its player has walked away from the dialog in talk...
inline constexpr Seconds WALK_AWAY_CHECK_PERIOD = 1;
// ...and frees a dialog that is still marked this long after its talk has ended.
inline constexpr Seconds RELEASE_DELAY = 5;

// Where the player's character stands; nothing without one.
std::optional<Vec3> positionOf(const Player& player);

// Whether the player's character stands nearer to the dialog's part than its conversation distance.
// A player without a character, or a dialog without a part, is out of reach.
bool isWithinReach(const Player& player, const Dialog& dialog);

// Whether a talk with the dialog has to end for distance. A dialog that has left its part is never too far;
// a player without a character always is.
bool hasWalkedAway(const Player& player, const Dialog& dialog);

} // namespace quelmar
