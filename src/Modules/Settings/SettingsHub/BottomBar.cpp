/*
 * Builds the bottom row of buttons from a table of designs and pairs each with a hotkey that does
 * the same job. The constructor picks the buttons by platform, and addButton() makes the button,
 * adds a hint where there is no touch, and records the hotkey. Nothing is bound until
 * setHotkeysBound(true); Menu switches that as its bars show and hide. Jobs and listeners refer
 * back to the bar or the hub, so both must outlive them.
 */
#include "Modules/Settings/SettingsHub/BottomBar.h"

#include "Modules/Settings/Utility/Utility.h"
#include "platform/services/ConsolePlatform.h"

namespace quelmar::menu {

struct BottomBar::Design {
    const char* name;
    const char* text;
    const char* gamepadHint;
    const char* keyboardHint; // null for none
    ByScreen<double> left;    // from the bar's centre
};

namespace {

using Design = BottomBar::Design;

constexpr Design LEAVE{"LeaveGame", "Leave Game", "XButtonLight", "LeaveIcon", {.normal = -130, .tenFoot = -160}};
// Stands in for Leave, so it takes over that button's place as well as its gamepad key.
constexpr Design INVITE{"InviteToGame", "Send Game Invites", "XButtonLight", nullptr, LEAVE.left};
constexpr Design RESET{
    "ResetCharacter", "    Reset Character", "YButtonLight", "ResetIcon", {.normal = -400, .tenFoot = -550}};
constexpr Design RESUME{"Resume", "Resume Game", "BButtonLight", "EscapeIcon", {.normal = 140, .tenFoot = 200}};

// Widths and left edges belong together: normally Reset covers -400 to -140, Leave -130 to 130 and
// Resume 140 to 400, which leaves gaps of 10.
constexpr ByScreen<Dim2> BUTTON_SIZE{.normal = {0, 260, 0, 70}, .tenFoot = {0, 320, 0, 120}};
constexpr ByScreen<Dim2> PLACE_BESIDE_HINT{.normal = {0, 10, 0, -4}, .tenFoot = {0, 60, 0, -4}};

struct HintPlace {
    Dim2 position;
    Dim2 size;
};

constexpr HintPlace KEYBOARD_HINT{{0, 10, 0, 8}, {0, 48, 0, 48}};
constexpr ByScreen<HintPlace> GAMEPAD_HINT{
    .normal = {{0, 10, 0, 5}, {0, 60, 0, 60}},
    .tenFoot = {{0, 10, 0.5, -45}, {0, 90, 0, 90}},
};

std::string hintImage(const char* name, bool doubleSize = false)
{
    return name ? std::string("qmrasset://textures/ui/Settings/Help/") + name + (doubleSize ? "@2x.png" : ".png") : "";
}

} // namespace

BottomBar::BottomBar(Utility& kit, Hub& hub, Ref<Frame> frame, const Actions& actions)
    : kit(kit), client(kit.client), hub(hub), frame(std::move(frame))
{
    // Xbox One gets an invite button in place of Leave: at once while the flag is off, otherwise
    // after the creator id has come back as 0.
    if (client.device.platform != Platform::XboxOne) {
        addButton(LEAVE, {Key::L, Key::PadX}, actions.leave);
    } else if (!client.flags.isOn("XboxPlayMyPlace")) {
        addInviteButton();
    } else if (auto* console = client.services.find<ConsolePlatform>()) {
        // The id has to be waited for, and the task keeps that wait out of the constructor. The
        // invite button may thus be added after the other two.
        client.tasks.spawn([this, console] {
            if (console->playMyPlaceCreatorId().tryAwait() == 0)
                addInviteButton();
        });
    }
    addButton(RESET, {Key::R, Key::PadY}, actions.reset);
    addButton(RESUME, {Key::PadB, Key::PadStart}, actions.resume);
}

// Binding again would lift the hotkeys above whatever has been bound over them since.
void BottomBar::setHotkeysBound(bool bound)
{
    // Stores the new state and compares the old one in a single step. Since areBound starts as
    // false, a first call with false does nothing.
    if (std::exchange(areBound, bound) == bound)
        return;
    for (const Hotkey& hotkey : hotkeys) {
        if (bound)
            client.actions.bindPress(hotkey.actionName, hotkey.keys, hotkey.action);
        else
            client.actions.unbind(hotkey.actionName);
    }
}

void BottomBar::addButton(const Design& design, std::vector<Trigger> keys, const Job& action)
{
    // Names both the button and its action, so each design needs a name of its own: unbinding goes
    // by this name.
    const std::string name = std::string(design.name) + "Button";
    const auto styled = kit.MakeStyledButton(
        name, design.text, kit.choose(BUTTON_SIZE), [action](bool) { action(); }, nullptr, &hub);
    styled.button->Position = {0.5, kit.choose(design.left), 0.5, -25};
    styled.button->ImageTransparency = kit.isTenFoot ? 1 : 0;
    styled.button->Parent = frame;
    if (!client.device.hasTouch) {
        Set(styled.label, {prop::Position = kit.choose(PLACE_BESIDE_HINT), prop::Size = FULL_SIZE});
        addHint(design, styled.button);
    }
    hotkeys.push_back({name, std::move(keys), action});
}

void BottomBar::addInviteButton()
{
    addButton(INVITE, {Key::PadX}, [this] {
        // Looked up at each press, because the button is also added where the constructor has not
        // checked for the service.
        if (auto* console = client.services.find<ConsolePlatform>())
            console->showGameInviteDialog();
    });
}

// The hint follows the device that the user last pressed something on.
void BottomBar::addHint(const Design& design, const Ref<ImageButton>& button)
{
    const auto hint = Create<ImageLabel>({
        prop::Name = std::string(design.name) + "Hint",
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 4,
        prop::Parent = button,
    });
    const auto gamepadImage = hintImage(design.gamepadHint, kit.isTenFoot);
    const auto keyboardImage = hintImage(design.keyboardHint);
    const HintPlace gamepadPlace = kit.choose(GAMEPAD_HINT);
    const auto show = [hint](const std::string& image, const HintPlace& place) {
        Set(hint, {prop::Image = image, prop::Position = place.position, prop::Size = place.size});
    };

    const bool hasGamepad =
        client.input.isConnected(InputType::Gamepad1) || client.device.platform == Platform::XboxOne;
    // A mouse outside the ten-foot layout starts with the keyboard's icon, even with a gamepad
    // connected. Otherwise a connected gamepad, or an Xbox One, decides the image.
    if (client.device.hasMouse && !kit.isTenFoot)
        show(keyboardImage, KEYBOARD_HINT);
    else
        show(hasGamepad ? gamepadImage : keyboardImage, gamepadPlace);

    // Copies the images, the place and `show`, as these locals are gone when input arrives. Mouse
    // and touch input leave the hint as it is.
    client.input.Began.connect([=](const Input& input, bool) {
        if (isGamepad(input.type))
            show(gamepadImage, gamepadPlace);
        else if (input.type == InputType::Keyboard)
            show(keyboardImage, KEYBOARD_HINT);
    });
}

} // namespace quelmar::menu
