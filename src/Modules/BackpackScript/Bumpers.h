// The gamepad's bumpers, which step through the hotbar's tools. Both together put the tool away.
#pragma once

#include "Modules/BackpackScript/Slots.h"

namespace quelmar::backpack {

class Bumpers {
public:
    Bumpers(Client& client, Slots& slots, Equipment& equipment);

    void bind();
    void unbind();

private:
    void changeToolFunc(const Input& input);
    Ref<Slot> nextSlot(int direction) const;

    Client& client;
    Slots& slots;
    Equipment& equipment;
    Key lastBumper = Key::None;
    Seconds lastPressTime = 0;
    std::uint64_t turn = 0; // a press acts only if this has not moved on while it waited for the other bumper
};

} // namespace quelmar::backpack
