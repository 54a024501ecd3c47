// Putting a tool into the local character's hands and taking it out again, for both kinds of tool.
#pragma once

#include "platform/Platform.h"

namespace quelmar::backpack {

class Equipment {
public:
    explicit Equipment(Ref<Player> player) : player(std::move(player)) {}

    bool IsEquipped(const Ref<CarriedTool>& tool) const;

    // Whether the tool is in the character or in the tool container.
    bool isCarried(const Object& tool) const;

    // Unequips an equipped tool, and equips one that lies in the tool container in place of any other.
    void toggle(Ref<CarriedTool> tool);

    void UnequipAllTools();
    void deselectClassicTool();

    const Ref<Player> player;
    bool hasVitals = false; // nothing is unequipped before a character has had its health object
    Ref<ClassicTool> ActiveClassicTool;

private:
    bool isStowed(const Object& tool) const;
    bool isHeld(const Object& tool) const;
    void EquipNewTool(const Ref<CarriedTool>& tool);
};

// Empty for a classic tool.
std::string tipOf(const CarriedTool& tool);

} // namespace quelmar::backpack
