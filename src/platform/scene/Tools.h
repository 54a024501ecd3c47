// Where a player's tools come from, and how they are put away.
#pragma once

#include "platform/scene/Players.h"

namespace quelmar {

// A child of a player that lists the tools which every new character of theirs is given.
class StarterGear : public Class<StarterGear, Object> {
public:
    static constexpr std::string_view ClassName = "StarterGear";
};

// Moves the tools in the player's character, all but `kept`, back into their tool container.
void unequipTools(const Player& player, const Ref<Tool>& kept = nullptr);

} // namespace quelmar
