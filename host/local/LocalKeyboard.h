// A keyboard that is there when the device has one, and remembers the reserved keys. A device with touch also has a
// keyboard of its own on screen, which pushes the view up while it shows.
#pragma once

#include "platform/Client.h"
#include "platform/services/Keyboard.h"

namespace quelmar::host {

class LocalKeyboard : public Keyboard {
public:
    // The stand-in's keyboard on screen is only the field above the keys, since the user types on the computer's keys.
    static constexpr double ON_SCREEN_HEIGHT = 44;

    explicit LocalKeyboard(Client& client);

    void setReserved(Key key, bool reserved) override
    {
        if (reserved)
            reservedKeys.insert(key);
        else
            reservedKeys.erase(key);
    }

    std::set<Key> reservedKeys;

private:
    void follow();

    Client& client;
    Connections connections;
};

} // namespace quelmar::host
