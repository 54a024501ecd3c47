/*
 * Measures from the character's "Torso" part to the dialog's part; a character without that part
 * counts as having no position.
 */
#include "common/DialogReach.h"

namespace quelmar {

std::optional<Vec3> positionOf(const Player& player)
{
    const auto torso = player.Character ? player.Character->findChild<Part>("Torso") : nullptr;
    return torso ? std::optional(torso->Placement->Position) : std::nullopt;
}

bool isWithinReach(const Player& player, const Dialog& dialog)
{
    const auto part = dialog.part();
    const auto position = positionOf(player);
    // Strictly nearer: at exactly the conversation distance the player is out of reach.
    return part && position && (part->Placement->Position - *position).length() < dialog.ConversationDistance;
}

bool hasWalkedAway(const Player& player, const Dialog& dialog)
{
    return dialog.part() && !isWithinReach(player, dialog);
}

} // namespace quelmar
