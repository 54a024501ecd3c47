#include "platform/scene/Tools.h"

namespace quelmar {

void unequipTools(const Player& player, const Ref<Tool>& kept)
{
    const Ref<Model> character = player.Character;
    const auto container = player.tools();
    if (!character || !container)
        return;
    for (const auto& tool : character->children<Tool>()) {
        if (tool != kept && tool->Parent == character) // putting one away may have moved the next
            tool->Parent = container;
    }
}

} // namespace quelmar
