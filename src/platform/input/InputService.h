// What scripts know of the user's devices and their input.
#pragma once

#include "platform/input/Input.h"
#include "platform/tree/Property.h"

#include <set>

namespace quelmar {

enum class Platform {
    Windows,
    MacOS,
    Linux,
    IOS,
    Android,
    UWP,
    XboxOne,
    Xbox360,
    PlayStation4,
    PlayStation3,
    WiiU,
    AndroidTV,
    Ouya,
    SteamOS,
};

struct Device {
    Platform platform = Platform::Windows;
    bool hasTouch = false;
    bool hasMouse = true;
    bool hasKeyboard = true;
};

enum class MouseIcon { GameDecides, Shown, Hidden };

class InputService {
public:
    // Always fire, after the GUI and the core actions. The flag tells whether one of those took the input. Began and
    // Changed pass over the scripts of a GUI container that the engine hides.
    Event<Input, bool> Began;
    Event<Input, bool> Changed;
    Event<Input, bool> Ended;

    Event<InputType> GamepadConnected;
    Event<InputType> GamepadDisconnected;

    Property<InputType> LastInputType; // set before any handler runs
    Property<MouseIcon> MouseIconOverride;
    Property<bool> Modal; // set by game scripts to hide the touch controls

    bool isDown(Key key) const { return keysDown.contains(key); }
    bool hasGamepad() const { return !gamepads.empty(); }
    bool isConnected(InputType gamepad) const { return gamepads.contains(gamepad); }

    // Where the mouse or the latest finger is, in GUI pixels.
    Vec2 pointer() const { return pointerPosition; }

private:
    friend class InputRouter;

    std::set<Key> keysDown;
    std::set<InputType> gamepads;
    Vec2 pointerPosition;
};

} // namespace quelmar
