/*
 * Adds a selector row for each control choice and ties it to two properties: the user's setting,
 * which the row writes, and the developer's, which it obeys. `cameraChoice` and `movementChoice`
 * pick the modes and properties that suit the device, and `addModeRow` builds the row from them.
 * `addLock` supplies the switch between a working selector and a notice. Selector entries count
 * from 1, so each index is shifted by one before it reaches a vector.
 */
#include "Modules/Settings/Pages/ControlModeRows.h"

#include "Modules/Settings/Pages/SettingScales.h"
#include "platform/services/ControlModes.h"

namespace quelmar::menu {
namespace {

// A choice among the engine's modes, of which touch devices and computers each have their own.
struct ModeChoice {
    // The choice is filled by position, and `setting` and `developersMode` have the same type:
    // exchanging them would compile, but the row would then write the developer's property.
    const std::vector<std::string>& modes;
    Property<std::string>& setting;
    Property<std::string>& developersMode;
    std::map<std::string, std::string> texts; // for the modes that do not show under their own name
};

// Returns what shows the row as the user's (true) or as set by the developer. The user's setting stays as it is.
std::function<void(bool)> addLock(const SettingsRow<Selector>& row, const std::string& labelName)
{
    const auto notice = Create<TextLabel>({
        prop::Name = labelName,
        prop::Position = {1, -350, 0, 0},
        prop::Size = {0, 200, 1, 0},
        prop::BackgroundTransparency = 1,
        prop::ZIndex = 2,
        prop::Text = "Set by Developer",
        prop::Font = Font::Sans,
        prop::FontSize = 24,
        prop::TextColor = WHITE,
        prop::Parent = row.RowFrame,
    });
    // Nothing up to here decides which of the two shows, so the caller must call this function
    // once at set-up as well as on changes.
    return [notice, &selector = row.changer](bool isUsers) {
        selector.SelectorFrame->Visible = isUsers;
        selector.SetInteractable(isUsers);
        notice->Visible = !isUsers;
    };
}

void addShiftLockRow(Utility& kit, SettingsPage& page)
{
    // Numbered from 1 to match the selector's entries, in the order in which they are listed
    // below.
    enum { On = 1, Off };
    auto& setting = kit.client.settings->ShiftLockSwitch;
    const auto row = kit.AddNewRow(page, "Shift Lock Switch", Selector::Options{{"On", "Off"}, setting ? On : Off});
    row.changer.IndexChanged.connect([&setting](int index) { setting = index == On; });

    auto& isAllowed = kit.client.localPlayer->DevAllowsShiftLock;
    const auto leaveToUser = addLock(row, "ShiftLockOverrideLabel");
    leaveToUser(isAllowed);
    // With touch, the row keeps the state found when it was added; without it, the row follows
    // later changes.
    if (!kit.client.device.hasTouch)
        isAllowed.onChange(leaveToUser);
}

void addModeRow(Utility& kit, SettingsPage& page, const std::string& subject, const ModeChoice& choice)
{
    Selector::Options entries{.startPosition = entryOf(choice.modes, choice.setting.get())};
    for (const auto& mode : choice.modes)
        entries.strings.push_back(choice.texts.contains(mode) ? choice.texts.at(mode) : mode);
    const auto row = kit.AddNewRow(page, subject + " Mode", entries);
    // The handler outlives `choice`, so it copies the modes and refers to the setting itself. The
    // entries stand in the order of the modes: with {"Default", "ClickToMove"}, entry 2 stores
    // `modes.at(1)`, the name "ClickToMove", whatever text the row shows for it.
    row.changer.IndexChanged.connect([&setting = choice.setting, modes = choice.modes](int index) {
        setting = modes.at(static_cast<std::size_t>(index - 1));
    });

    const auto follow = [leaveToUser = addLock(row, subject + "DevOverrideLabel")](const std::string& developersMode) {
        // Any other value, "Default" included, is a mode that the developer has fixed, unless it
        // is `USER_CHOICE` itself.
        leaveToUser(developersMode == USER_CHOICE);
    };
    follow(choice.developersMode);
    choice.developersMode.onChange(follow);
}

ModeChoice cameraChoice(Client& client)
{
    const auto& offered = client.services.get<ControlModes>();
    // Touch is asked first, so a device with both touch and a mouse gets the touch modes.
    if (client.device.hasTouch) {
        return {offered.touchCamera,
                client.settings->TouchCameraMode,
                client.localPlayer->DevTouchCameraMode,
                {{"Default", "Default (Follow)"}}};
    }
    return {offered.computerCamera,
            client.settings->ComputerCameraMode,
            client.localPlayer->DevComputerCameraMode,
            {{"Default", "Default (Classic)"}}};
}

ModeChoice movementChoice(Client& client)
{
    const auto& offered = client.services.get<ControlModes>();
    const auto texts = [](const char* byDefault, const char* byPointing) -> std::map<std::string, std::string> {
        return {{"Default", byDefault}, {"KeyboardMouse", "Keyboard + Mouse"}, {"ClickToMove", byPointing}};
    };
    if (client.device.hasTouch) {
        return {offered.touchMovement, client.settings->TouchMovementMode, client.localPlayer->DevTouchMovementMode,
                texts("Default (Thumbstick)", "Tap to Move")};
    }
    return {offered.computerMovement, client.settings->ComputerMovementMode,
            client.localPlayer->DevComputerMovementMode, texts("Default (Keyboard)", "Click to Move")};
}

} // namespace

void addControlModeRows(Utility& kit, SettingsPage& page)
{
    const Device& device = kit.client.device;
    if (device.hasMouse && device.hasKeyboard)
        addShiftLockRow(kit, page);
    addModeRow(kit, page, "Camera", cameraChoice(kit.client));
    // A device with nothing but a gamepad therefore gets the camera row alone.
    if (!kit.isTenFoot && (device.hasTouch || device.hasMouse || device.hasKeyboard))
        addModeRow(kit, page, "Movement", movementChoice(kit.client));
}

} // namespace quelmar::menu
