// One piece of user input.
#pragma once

#include "platform/gui/Geometry.h"

#include <cstdint>

namespace quelmar {

enum class InputType {
    None,
    Keyboard,
    MouseButton1,
    MouseButton2,
    MouseButton3,
    MouseWheel,
    MouseMovement,
    Touch,
    Gamepad1,
    Gamepad2,
    Gamepad3,
    Gamepad4,
};

enum class InputState { Begin, Change, End };

// Keys that print a character have its lower-case code.
// clang-format off
enum class Key {
    None = 0, Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ', Slash = '/', Backquote = '`',
    Zero = '0', One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127, Up = 256, Down, Left, Right, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PadA, PadB, PadX, PadY, PadStart, PadSelect, PadL1, PadR1, PadL2, PadR2, PadL3, PadR3,
    PadUp, PadDown, PadLeft, PadRight, LeftStick, RightStick,
};
// clang-format on

constexpr bool isGamepad(InputType type)
{
    return type >= InputType::Gamepad1;
}

struct Input {
    static constexpr std::string_view TypeName = "Input";

    InputType type = InputType::None;
    InputState state = InputState::Begin;
    Key key = Key::None;
    Vec2 position;           // the pointer in GUI pixels; a stick from -1 to 1, y upwards
    Vec2 delta;              // since the last change; the wheel's notches in y, forward positive
    std::uint64_t touch = 0; // tells one finger's touch from every other, from its begin to its end

    bool began() const { return state == InputState::Begin; }
    bool isPrimaryPress() const { return type == InputType::MouseButton1 || type == InputType::Touch; }
    bool isPointing() const { return type == InputType::MouseMovement || type == InputType::Touch; }

    friend bool operator==(const Input&, const Input&) = default;
};

} // namespace quelmar
