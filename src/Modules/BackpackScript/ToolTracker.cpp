/*
 * Turns children that come and go in the character and the tool container into calls on the slots
 * and the equipment. Each new character empties the slots and is followed at once, the container
 * as soon as it exists. Children already present take the same path as later ones.
 */
#include "Modules/BackpackScript/ToolTracker.h"

#include "platform/scene/Tools.h"

namespace quelmar::backpack {

ToolTracker::ToolTracker(Tasks& tasks, Slots& slots, Equipment& equipment)
    : slots(slots), equipment(equipment), player(*equipment.player)
{
    player.CharacterAdded.connect(this, &ToolTracker::OnCharacterAdded);
    if (const Ref<Model> character = player.Character) // in a task, since the tool container may be late
        tasks.start([this, character] { OnCharacterAdded(character); });
}

void ToolTracker::OnCharacterAdded(const Ref<Model>& character)
{
    slots.removeAll();
    equipment.ActiveClassicTool = nullptr;
    CharConns.clear();

    follow(*character);
    while (!player.tools())
        player.ChildAdded.wait();
    // Another character may have arrived during the wait. Its own call follows the container, so
    // this older one must not do so again.
    if (player.Character == character)
        follow(*player.tools());
}

void ToolTracker::follow(Object& holder)
{
    CharConns += holder.ChildAdded.connect(this, &ToolTracker::OnChildAdded);
    CharConns += holder.ChildRemoved.connect(this, &ToolTracker::OnChildRemoved);
    for (const auto& child : holder.children())
        OnChildAdded(child);
}

void ToolTracker::OnChildAdded(const Ref<Object>& child)
{
    if (!equipment.isCarried(*child)) // an earlier handler has moved it on
        return;
    const bool isInCharacter = child->Parent == player.Character.get();
    if (isInCharacter && as<Vitals>(child))
        equipment.hasVitals = true;
    const auto tool = as<CarriedTool>(child);
    if (!tool)
        return;

    // A known tool has only moved between character and container, so it keeps its slot.
    if (const auto slot = slots.holding(tool)) {
        slot->UpdateEquipView();
    } else if (isInCharacter && isStarterTool(*tool)) {
        // Stays set across respawns, so only the first starter tool found goes to slot 1.
        StarterToolFound = true;
        slots.addFirst(tool);
        unequipTools(player, as<Tool>(tool));
    } else {
        slots.add(tool);
        if (const auto classic = as<ClassicTool>(tool); classic && classic->Active) {
            equipment.UnequipAllTools();
            equipment.ActiveClassicTool = classic;
        }
    }
    // Any other tool that enters the character ends the selection of a classic tool.
    if (isInCharacter && equipment.ActiveClassicTool != tool)
        equipment.deselectClassicTool();
}

void ToolTracker::OnChildRemoved(const Ref<Object>& child)
{
    // A move between the two holders also fires this event.
    if (equipment.isCarried(*child)) // only equipped or unequipped
        return;
    slots.remove(child);
    if (equipment.ActiveClassicTool == child)
        equipment.ActiveClassicTool = nullptr;
}

bool ToolTracker::isStarterTool(const CarriedTool& tool) const
{
    const auto gear = StarterToolFound ? nullptr : player.findChildOfClass<StarterGear>();
    return gear && gear->findChild(tool.Name.get());
}

} // namespace quelmar::backpack
