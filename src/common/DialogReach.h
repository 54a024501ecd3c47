// How near a player must stand to talk with a non-player character: the client asks before it starts a talk,
// and the server before it marks the dialog as in use.
#pragma once

#include "platform/scene/Dialog.h"

namespace quelmar {

// Where the player's character stands; nothing without one.
std::optional<Vec3> positionOf(const Player& player);

// Whether the player's character stands nearer to the dialog's part than its conversation distance.
// A player without a character, or a dialog without a part, is out of reach.
bool isWithinReach(const Player& player, const Dialog& dialog);

} // namespace quelmar
