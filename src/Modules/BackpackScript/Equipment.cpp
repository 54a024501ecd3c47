/*
 * Equips an ordinary tool by moving it from the player's tool container into the character, and a
 * classic tool by switching its own `Active` flag. `toggle` chooses the direction, and equipping
 * first puts away whatever is out, so one tool replaces another. `ActiveClassicTool` remembers
 * which classic tool to switch off later.
 */
#include "Modules/BackpackScript/Equipment.h"

#include "platform/scene/Tools.h"

namespace quelmar::backpack {

bool Equipment::IsEquipped(const Ref<CarriedTool>& tool) const
{
    if (const auto classic = as<ClassicTool>(tool))
        return classic->Active;
    return tool && isHeld(*tool);
}

bool Equipment::isCarried(const Object& tool) const
{
    return isHeld(tool) || isStowed(tool);
}

bool Equipment::isHeld(const Object& tool) const
{
    // Without the first test a tool that has no parent would count as held by a player who has no
    // character, null being equal to null.
    return tool.Parent && tool.Parent.get() == player->Character.get();
}

bool Equipment::isStowed(const Object& tool) const
{
    return tool.Parent && tool.Parent.get() == player->tools();
}

void Equipment::toggle(Ref<CarriedTool> tool)
{
    if (IsEquipped(tool))
        UnequipAllTools();
    else if (tool && isStowed(*tool))
        EquipNewTool(tool);
}

void Equipment::EquipNewTool(const Ref<CarriedTool>& tool)
{
    UnequipAllTools();
    if (!isStowed(*tool)) // the game has answered by taking it away
        return;
    if (const auto classic = as<ClassicTool>(tool)) {
        ActiveClassicTool = classic;
        classic->toggleSelection();
    } else if (const Ref<Model> character = player->Character; character && !character->isDestroyed()) {
        tool->Parent = character;
    }
}

void Equipment::UnequipAllTools()
{
    if (!hasVitals)
        return;
    unequipTools(*player);
    deselectClassicTool();
}

void Equipment::deselectClassicTool()
{
    // The toggle works both ways, so a classic tool that is no longer active is forgotten without
    // being switched on again.
    if (const auto classic = std::exchange(ActiveClassicTool, nullptr); classic && classic->Active)
        classic->toggleSelection();
}

std::string tipOf(const CarriedTool& tool)
{
    // The cast gives null for a tool that is not a `Tool`, and the tip is then empty.
    const auto* withTip = dynamic_cast<const Tool*>(&tool);
    return withTip ? withTip->Tip.get() : "";
}

} // namespace quelmar::backpack
