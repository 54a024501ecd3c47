// Where the engine pushes input in. It goes to the focused text box, then the GUI, then the core actions.
#pragma once

#include "platform/input/Pointer.h"
#include "platform/input/Selection.h"

#include <map>
#include <set>

namespace quelmar {

class Client;
class Scope;

// Positions are window pixels. A result of true tells the game that the interface took the input.
class InputRouter {
public:
    explicit InputRouter(Client& client);

    // A key, or a button of the gamepad given as the source.
    bool key(Key key, bool down, InputType source = InputType::Keyboard);

    // The auto-repeat of a held key, which only edits text.
    void repeatKey(Key key);

    // Typed or pasted text.
    bool text(std::string_view typed);

    bool moveMouse(Vec2 pixel);
    bool mouseButton(InputType button, bool down);
    bool wheel(double notches);

    // `finger` is the engine's own number for a finger that is down. One that comes down on the device's own keyboard
    // belongs to the keyboard until it comes up: the GUI, the actions and the scripts never hear of it.
    bool touch(std::int64_t finger, InputState state, Vec2 pixel);

    // `which` is `LeftStick` or `RightStick`; the position runs from -1 to 1, y upwards.
    bool stick(InputType gamepad, Key which, Vec2 position);
    void setGamepadConnected(InputType gamepad, bool connected);

    // Whether a finger is on the screen, the device's keyboard included: one that came down and has not yet come up.
    bool hasFingerDown() const { return !fingers.empty() || !fingersOnKeyboard.empty(); }

    // The device's back button, announced as the GUI service's `BackPressed`, but not to a hidden GUI's scripts.
    void backButton();

    // Repeats a held direction. Called by the client once a frame.
    void step();

private:
    struct Finger {
        std::uint64_t touch = 0;
        Pointer pointer;
    };

    struct HeldDirection {
        Key source = Key::None;
        Direction direction = Direction::Up;
        Seconds nextMove = 0;
    };

    void keyToTextBox(const Ref<TextBox>& box, const Input& input);
    bool keyToSelection(const Input& input);
    bool stickToSelection(const Input& input);
    void hold(Key source, Direction direction);
    void activate(const Ref<GuiObject>& object);
    bool navigates() const;
    static bool seesInput(const Scope* owner);
    Pointer makePointer();
    void forgetPressesIn(const GuiContainer& container);

    // Offers the input to the core actions unless the GUI keeps it, then announces it. What begins or changes is not
    // announced to the scripts of a GUI that the engine hides, as it takes no choice; what ends is, to everyone.
    bool pass(const Input& input, bool keptByGui, bool usedByGui = false);

    Client& client;
    Pointer mouse;
    std::map<std::int64_t, Finger> fingers;
    std::set<std::int64_t> fingersOnKeyboard;
    std::uint64_t touchCount = 0;
    std::map<std::pair<InputType, Key>, Vec2> sticks;
    std::optional<HeldDirection> held;
    std::weak_ptr<GuiObject> selectedAtPress;
    bool dropsNextText = false; // the key that gave a text box the focus is not typed into it
    Connections connections;
};

} // namespace quelmar
