/*
 * Turns device events into Input values and keeps the client's shared input state, such as the
 * last input type and the keys that are down. The mouse and each finger act through a pointer of
 * their own, while keys and gamepads drive the selection or the focused text box. The GUI reacts
 * first; pass then offers the input to the core actions and announces it to scripts. A held
 * direction moves the selection once at the press and again from step, which has to run every
 * frame.
 */
#include "platform/input/InputRouter.h"

#include "platform/Client.h"

#include <cmath>
#include <utility>

namespace quelmar {
namespace {

constexpr double STICK_THRESHOLD = 0.6;
constexpr Seconds FIRST_REPEAT = 0.5;
constexpr Seconds LATER_REPEATS = 0.15;

std::optional<Direction> directionOf(Key key)
{
    switch (key) {
    case Key::Up:
    case Key::PadUp: return Direction::Up;
    case Key::Down:
    case Key::PadDown: return Direction::Down;
    case Key::Left:
    case Key::PadLeft: return Direction::Left;
    case Key::Right:
    case Key::PadRight: return Direction::Right;
    default: return std::nullopt;
    }
}

std::optional<Direction> directionOf(Vec2 stick)
{
    // Negated so that a NaN position also counts as no direction.
    if (!(stick.length() >= STICK_THRESHOLD))
        return std::nullopt;
    // A tie goes to the vertical: a stick at (0.5, 0.5) has a length of about 0.71, passes the
    // threshold and means up.
    if (std::abs(stick.X) > std::abs(stick.Y))
        return stick.X > 0 ? Direction::Right : Direction::Left;
    return stick.Y > 0 ? Direction::Up : Direction::Down;
}

InputState pressState(bool down)
{
    return down ? InputState::Begin : InputState::End;
}

} // namespace

InputRouter::InputRouter(Client& client) : client(client), mouse(makePointer())
{
    Screen& screen = client.screen;
    connections += screen.coreGui->Hidden.connect([this, &screen] { forgetPressesIn(*screen.coreGui); });
    connections += screen.playerGui->Hidden.connect([this, &screen] { forgetPressesIn(*screen.playerGui); });
}

bool InputRouter::key(Key key, bool down, InputType source)
{
    client.input.LastInputType = source;
    if (down)
        client.input.keysDown.insert(key);
    else
        client.input.keysDown.erase(key);
    // Only the key that set the direction ends it. When Down is pressed while Up is held, letting
    // go of Up leaves Down repeating.
    if (!down && held && held->source == key)
        held.reset();

    const Input input{.type = source, .state = pressState(down), .key = key};
    dropsNextText = false;
    if (const auto box = client.focusedTextBox()) {
        keyToTextBox(box, input);
        return true;
    }
    // The selection moves before the actions hear the key. Its result goes in as used, not kept,
    // so the actions still get their turn.
    const bool taken = pass(input, false, keyToSelection(input));
    // No box had the focus before this press, so one that has it now got it from the press. The
    // text that the same key types must not land in it.
    dropsNextText = down && client.focusedTextBox();
    return taken;
}

void InputRouter::repeatKey(Key key)
{
    if (const auto box = client.focusedTextBox())
        box->edit(key);
}

bool InputRouter::text(std::string_view typed)
{
    const auto box = client.focusedTextBox();
    // Text that is dropped still counts as taken.
    if (box && !std::exchange(dropsNextText, false))
        box->insert(typed);
    return box != nullptr;
}

bool InputRouter::moveMouse(Vec2 pixel)
{
    client.input.LastInputType = InputType::MouseMovement;
    const Vec2 position = client.input.pointerPosition = pixel - client.screen.origin();
    const Input input{InputType::MouseMovement, InputState::Change, Key::None, position, position - mouse.position};
    return pass(input, mouse.move(input));
}

bool InputRouter::mouseButton(InputType button, bool down)
{
    client.input.LastInputType = button;
    const Input input{.type = button, .state = pressState(down), .position = mouse.position};
    return pass(input, down ? mouse.press(input) : mouse.release(input));
}

bool InputRouter::wheel(double notches)
{
    client.input.LastInputType = InputType::MouseWheel;
    const Input input{InputType::MouseWheel, InputState::Change, Key::None, mouse.position, {0, notches}};
    return pass(input, mouse.turnWheel(input));
}

bool InputRouter::touch(std::int64_t finger, InputState state, Vec2 pixel)
{
    if (state == InputState::Begin) {
        // Returns without effect when the finger is not down. Otherwise it removes the old entry,
        // which would make the emplace below do nothing.
        touch(finger, InputState::End, pixel); // in case its last touch never ended
        if (client.screen.keyboardArea().contains(pixel)) {
            fingersOnKeyboard.insert(finger);
            return true;
        }
        // Numbers start at 1, as 0 is what input without a finger carries. They tell touches apart
        // even when the engine uses a finger's number again.
        fingers.emplace(finger, Finger{++touchCount, makePointer()});
    } else if (fingersOnKeyboard.contains(finger)) {
        if (state == InputState::End)
            fingersOnKeyboard.erase(finger);
        return true;
    }
    const auto entry = fingers.find(finger);
    // A move or an end of a finger that never came down is ignored.
    if (entry == fingers.end())
        return false;

    client.input.LastInputType = InputType::Touch;
    Pointer& pointer = entry->second.pointer;
    const Vec2 position = client.input.pointerPosition = pixel - client.screen.origin();
    // A new pointer has no earlier place to measure from.
    const Vec2 delta = state == InputState::Begin ? Vec2() : position - pointer.position;
    const Input input{InputType::Touch, state, Key::None, position, delta, entry->second.touch};
    if (state != InputState::End)
        return pass(input, input.began() ? pointer.press(input) : pointer.move(input));
    // Taken out of the map before the release runs, so that handlers no longer find this finger
    // down. The extracted node lives until the whole statement ends, and the pointer with it.
    return pass(input, fingers.extract(entry).mapped().pointer.release(input));
}

bool InputRouter::stick(InputType gamepad, Key which, Vec2 position)
{
    client.input.LastInputType = gamepad;
    const Vec2 before = std::exchange(sticks[{gamepad, which}], position);
    const Input input{gamepad, InputState::Change, which, position, position - before};
    return pass(input, false, which == Key::LeftStick && stickToSelection(input));
}

void InputRouter::setGamepadConnected(InputType gamepad, bool connected)
{
    // The results of insert and erase tell a real change from a repeated report, which fires
    // nothing.
    if (connected && client.input.gamepads.insert(gamepad).second) {
        client.input.GamepadConnected.fire(gamepad);
    } else if (!connected && client.input.gamepads.erase(gamepad) > 0) {
        // The release of a held button may never come from a lost gamepad. The held direction does
        // not record its gamepad, so any disconnection ends it.
        held.reset();
        client.input.GamepadDisconnected.fire(gamepad);
    }
}

void InputRouter::backButton()
{
    client.gui.BackPressed.fireTo(seesInput);
}

void InputRouter::step()
{
    dropsNextText = false;
    if (held && navigates() && client.tasks.now() >= held->nextMove) {
        // Counted from now, so a long frame is not made up for by a burst of moves. A press at
        // 10.0 moves at once, then at about 10.5 and 10.65.
        held->nextMove = client.tasks.now() + LATER_REPEATS;
        client.selection.move(held->direction);
    }
}

void InputRouter::keyToTextBox(const Ref<TextBox>& box, const Input& input)
{
    if (input.began() && (input.key == Key::Escape || input.key == Key::PadB))
        box->releaseFocus();
    else if (input.began())
        box->edit(input.key);
    // Kept by the GUI, so the core actions do not get keys meant for a text box; scripts hear them
    // as processed.
    pass(input, true);
    // Enter gives up the focus only after the key has been announced, whereas Escape does so
    // before.
    if (input.began() && input.key == Key::Return)
        box->releaseFocus(/*byEnter=*/true);
}

bool InputRouter::keyToSelection(const Input& input)
{
    // Emptied at every press and release of PadA, even while navigation is off, so that no later
    // release can complete an old press.
    const auto pressedOn = input.key == Key::PadA ? std::exchange(selectedAtPress, {}).lock() : nullptr;
    if (!navigates())
        return false;
    if (const auto direction = directionOf(input.key)) {
        if (input.began())
            hold(input.key, *direction);
        return true;
    }
    if (input.key != Key::PadA)
        return false;

    // The press only notes the object. The release activates it if it is still selected, so
    // steering away in between cancels the choice.
    if (input.began())
        selectedAtPress = client.selection.selected();
    else if (client.selection.is(pressedOn))
        activate(pressedOn);
    return true;
}

bool InputRouter::stickToSelection(const Input& input)
{
    const auto direction = directionOf(input.position);
    // Compares with the direction before this change: going from 0.7 to 0.9 on the right keeps the
    // running repeat, while turning from right to up starts a new one.
    if (direction != directionOf(input.position - input.delta)) {
        held.reset();
        if (direction && navigates())
            hold(input.key, *direction);
    }
    return navigates();
}

void InputRouter::hold(Key source, Direction direction)
{
    held = {source, direction, client.tasks.now() + FIRST_REPEAT};
    client.selection.move(direction);
}

void InputRouter::activate(const Ref<GuiObject>& object)
{
    if (const auto box = as<TextBox>(object)) {
        box->captureFocus();
    } else if (const auto button = as<GuiButton>(object); button && button->Active) {
        // Read before the handlers run, as they may change it.
        const std::string verb = button->Verb;
        button->Clicked.fire();
        if (!verb.empty())
            client.gui.VerbInvoked.fire(verb);
    }
}

bool InputRouter::navigates() const
{
    // Checked anew at each use, so a held direction stops moving the selection as soon as its
    // object is hidden or a text box takes the focus.
    const auto& selected = client.selection.selected();
    return selected && selected->isShown() && client.selection.NavigationEnabled && !client.focusedTextBox();
}

// What the engine hides takes no choice.
bool InputRouter::seesInput(const Scope* owner)
{
    return !isHiddenWithItsGui(owner);
}

Pointer InputRouter::makePointer()
{
    return {client.screen, [this](GuiButton& button) { activate(refOf(button)); }};
}

// A press in progress in what the engine hides ends there: nothing that it began acts once the GUI is back.
void InputRouter::forgetPressesIn(const GuiContainer& container)
{
    client.actions.forgetHiddenPresses();
    // A press noted on an object outside the container stays valid.
    if (const auto pressedOn = selectedAtPress.lock(); pressedOn && pressedOn->isDescendantOf(container))
        selectedAtPress.reset();
    mouse.letGoIn(container);
    for (auto& [number, finger] : fingers)
        finger.pointer.letGoIn(container);
}

bool InputRouter::pass(const Input& input, bool keptByGui, bool usedByGui)
{
    // The order matters: the actions are skipped for input that the GUI keeps, but asked before
    // `usedByGui` counts. A direction key that moved the selection can therefore still trigger an
    // action.
    const bool processed = keptByGui || client.actions.dispatch(input) || usedByGui;
    InputService& service = client.input;
    if (input.state == InputState::End) {
        service.Ended.fire(input, processed); // to everyone, so that what began in sight ends
        return processed;
    }
    (input.began() ? service.Began : service.Changed).fireTo(seesInput, input, processed);
    return processed;
}

} // namespace quelmar
