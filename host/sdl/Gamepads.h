// The real gamepads, as the first four of a client.
#pragma once

#include "platform/input/InputRouter.h"
#include "sdl/Surfaces.h"

#include <set>

union SDL_Event;
struct _SDL_GameController; // NOLINT: SDL's name

namespace quelmar::host {

class Gamepads {
public:
    explicit Gamepads(InputRouter& router) : router(router) {}

    // Ignores events that are not a gamepad's.
    void handle(const SDL_Event& event);

private:
    struct Pad {
        Owned<_SDL_GameController> controller;
        std::set<Key> held;
        std::map<Key, Vec2> sticks;
    };

    void add(int deviceIndex);
    void remove(InputType gamepad);
    void readAxes(InputType gamepad);
    void setButton(InputType gamepad, Key key, bool down);
    void setStick(InputType gamepad, Key which, Vec2 position);
    std::optional<InputType> withInstance(int instanceId) const;

    InputRouter& router;
    std::map<InputType, Pad> pads;
};

} // namespace quelmar::host
