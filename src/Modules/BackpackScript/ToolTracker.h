// Gives a slot to every tool in the local character and the tool container, for as long as it stays in either.
#pragma once

#include "Modules/BackpackScript/Slots.h"

namespace quelmar::backpack {

class ToolTracker {
public:
    ToolTracker(Tasks& tasks, Slots& slots, Equipment& equipment);

private:
    void OnCharacterAdded(const Ref<Model>& character);
    void follow(Object& holder);
    void OnChildAdded(const Ref<Object>& child);
    void OnChildRemoved(const Ref<Object>& child);
    bool isStarterTool(const CarriedTool& tool) const;

    Slots& slots;
    Equipment& equipment;
    Player& player;
    Connections CharConns;
    bool StarterToolFound = false;
};

} // namespace quelmar::backpack
