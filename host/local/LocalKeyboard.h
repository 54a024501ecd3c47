// A keyboard that is there when the device has one, and remembers the reserved keys.
#pragma once

#include "platform/input/InputService.h"
#include "platform/services/Keyboard.h"

namespace quelmar::host {

class LocalKeyboard : public Keyboard {
public:
    explicit LocalKeyboard(const Device& device) { Enabled = device.hasKeyboard; }

    void setReserved(Key key, bool reserved) override
    {
        if (reserved)
            reservedKeys.insert(key);
        else
            reservedKeys.erase(key);
    }

    std::set<Key> reservedKeys;
};

} // namespace quelmar::host
