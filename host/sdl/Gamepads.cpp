/*
 * Turns SDL's controller events into keys and stick positions for the input router. Each open
 * controller holds one of four slots, found again for later events by its SDL instance id.
 * Buttons, triggers and sticks pass through setButton and setStick, which keep the last state in
 * the slot and tell the router only of changes. Both look the slot up with at(), so it must be
 * there for as long as they are called.
 */
#include "sdl/Gamepads.h"

#include <SDL.h>

#include <utility>

namespace quelmar::host {
namespace {

constexpr double DEAD_ZONE = 0.15;
constexpr double TRIGGER_THRESHOLD = 0.5;

constexpr std::pair<SDL_GameControllerButton, Key> BUTTONS[]{
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadSelect},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadL1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadR1},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::PadL3},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::PadR3},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
};

} // namespace

void Gamepads::handle(const SDL_Event& event)
{
    switch (event.type) {
    // An added event carries a device index, where the other events here carry an instance id.
    case SDL_CONTROLLERDEVICEADDED: add(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (const auto gamepad = withInstance(event.cdevice.which))
            remove(*gamepad);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto gamepad = withInstance(event.caxis.which))
            readAxes(*gamepad);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        for (const auto& [button, key] : BUTTONS) {
            if (const auto gamepad = withInstance(event.cbutton.which); gamepad && button == event.cbutton.button)
                setButton(*gamepad, key, event.cbutton.state == SDL_PRESSED);
        }
        break;
    default: break;
    }
}

void Gamepads::add(int deviceIndex)
{
    if (withInstance(SDL_JoystickGetDeviceInstanceID(deviceIndex)))
        return;
    for (const InputType gamepad :
         {InputType::Gamepad1, InputType::Gamepad2, InputType::Gamepad3, InputType::Gamepad4}) {
        // The lowest free slot wins: if the second pad leaves while the third stays, the next one
        // added becomes the second. With all four taken, nothing is opened.
        if (pads.contains(gamepad))
            continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
            pads.emplace(gamepad, Pad{{controller, SDL_GameControllerClose}});
            router.setGamepadConnected(gamepad, true);
        }
        return;
    }
}

// What was held when the cable came out is let go.
void Gamepads::remove(InputType gamepad)
{
    // Walks a copy, since setButton erases from the set itself.
    for (const Key key : std::set(pads.at(gamepad).held))
        setButton(gamepad, key, false);
    setStick(gamepad, Key::LeftStick, {});
    setStick(gamepad, Key::RightStick, {});
    pads.erase(gamepad);
    router.setGamepadConnected(gamepad, false);
}

void Gamepads::readAxes(InputType gamepad)
{
    const auto read = [controller = pads.at(gamepad).controller.get()](SDL_GameControllerAxis axis) {
        // SDL's axes run from -32768 to 32767, so the lowest would otherwise come out just below
        // -1.
        return std::max(-1.0, static_cast<double>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX);
    };
    // SDL's y grows downwards; negated, up is positive.
    setStick(gamepad, Key::LeftStick, {read(SDL_CONTROLLER_AXIS_LEFTX), -read(SDL_CONTROLLER_AXIS_LEFTY)});
    setStick(gamepad, Key::RightStick, {read(SDL_CONTROLLER_AXIS_RIGHTX), -read(SDL_CONTROLLER_AXIS_RIGHTY)});
    // A raw 16384 gives 0.50002 and counts as down, 16383 gives 0.49998 and counts as up.
    setButton(gamepad, Key::PadL2, read(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > TRIGGER_THRESHOLD);
    setButton(gamepad, Key::PadR2, read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TRIGGER_THRESHOLD);
}

void Gamepads::setButton(InputType gamepad, Key key, bool down)
{
    auto& held = pads.at(gamepad).held;
    // Both calls tell whether the set changed, so a repeated press or release stops here.
    if (down ? held.insert(key).second : held.erase(key) > 0)
        router.key(key, down, gamepad);
}

void Gamepads::setStick(InputType gamepad, Key which, Vec2 position)
{
    // A position of (0.1, 0.1) has length 0.141 and becomes the centre, while (0.2, 0) passes on
    // unscaled.
    if (position.length() < DEAD_ZONE)
        position = {};
    if (std::exchange(pads.at(gamepad).sticks[which], position) != position)
        router.stick(gamepad, which, position);
}

std::optional<InputType> Gamepads::withInstance(int instanceId) const
{
    for (const auto& [gamepad, pad] : pads) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller.get())) == instanceId)
            return gamepad;
    }
    return std::nullopt;
}

} // namespace quelmar::host
