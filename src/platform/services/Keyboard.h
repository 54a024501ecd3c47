// The user's keyboard, and the keys that the interface keeps from game scripts.
#pragma once

#include "platform/input/Input.h"
#include "platform/tree/Property.h"

namespace quelmar {

class Keyboard {
public:
    virtual ~Keyboard() = default;

    // The input service's events still report a reserved key.
    virtual void setReserved(Key key, bool reserved) = 0;

    Property<bool> Enabled; // set by the engine, also when a keyboard is plugged in during the game
};

} // namespace quelmar
