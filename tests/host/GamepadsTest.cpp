/*
 * A virtual SDL controller is attached, moved and pulled out again, and the client's input service
 * is checked after each step. Events pass from SDL's queue through the host's gamepad object into
 * the client's router, so the client notices nothing until poll has drained the queue.
 */
#include "sdl/Gamepads.h"

#include "support/Play.h"

#include <SDL.h>

namespace quelmar::test {
namespace {

TEST(Gamepads, APluggedInPadReachesTheClientAndLetsGoWhenPulledOut)
{
    Play play(BARE);
    const InputService& input = play.client.input;
    Vec2 stick;
    play.client.input.Changed.connect([&](const Input& change, bool) { stick = change.position; });

    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    host::Gamepads gamepads(play.client.router);
    const auto poll = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);)
            gamepads.handle(event);
    };
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // leaves this computer's own pads out
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    poll();
    EXPECT_TRUE(input.isConnected(InputType::Gamepad1));

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    // These calls only set the device's state; SDL turns it into events when SDL_PollEvent updates
    // the joysticks.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's y axis grows downwards, so its minimum is a stick pushed fully up, which arrives as
    // (0, 1).
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    poll();
    EXPECT_TRUE(input.isDown(Key::PadA));
    EXPECT_TRUE(input.isDown(Key::PadR2));
    EXPECT_EQ(stick, Vec2(0, 1));

    SDL_JoystickDetachVirtual(device);
    poll();
    // Nothing released the button or centred the stick, so the removal itself must do both.
    EXPECT_FALSE(input.hasGamepad());
    EXPECT_FALSE(input.isDown(Key::PadA));
    EXPECT_EQ(stick, Vec2());
    SDL_Quit();
}

} // namespace
} // namespace quelmar::test
