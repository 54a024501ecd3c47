/*
 * Holds the camera beside the character while the user keeps the icon switched on. A click goes to
 * `setActive`, which binds `stepCamera` to the render steps or unbinds it. Every bound step asks
 * `lockable` whether the lock may act just now, so `active` can stay true while nothing is held.
 * `hold` keeps the values from before the lock, and `release` puts them back.
 */
#include "CoreScripts/Topbar/ShiftLock.h"

namespace quelmar::topbar {
namespace {

constexpr Icon::Look SHIFT_LOCK{"ShiftLock", "ShiftlockIcon", "qmrasset://textures/ui/mouseLock_off.png",
                                "qmrasset://textures/ui/mouseLock_on.png"};

constexpr Vec3 LOCK_OFFSET{1.75, 0, 0};
constexpr double FIRST_PERSON_DISTANCE = 2; // studs between the camera and its focus
constexpr const char* CAMERA_STEP = "DunmereTouchShiftLock";

} // namespace

bool IsShiftLockModeEnabled(const Client& client)
{
    const Player& player = *client.localPlayer;
    const std::string& developerMode = player.DevTouchMovementMode;
    const std::string& mode = developerMode == USER_CHOICE ? client.settings->TouchMovementMode.get() : developerMode;
    // "Scripted" counts only as the developer's setting, while "ClickToMove" rules the lock out
    // whether the developer or the user chose it.
    return player.DevAllowsShiftLock && developerMode != "Scripted" && mode != "ClickToMove";
}

ShiftLock::ShiftLock(const Strip& strip) : client(strip.client), icon(strip, SHIFT_LOCK)
{
    // The rules matter only for switching on: when `active` is true the result is false whatever
    // they say.
    icon.button->Clicked.connect([this] { setActive(!active && IsShiftLockModeEnabled(client)); });
}

Ref<GuiObject> ShiftLock::instance() const
{
    return client.device.platform == Platform::Android && client.device.hasTouch ? icon.button : nullptr;
}

void ShiftLock::setActive(bool enabled)
{
    // A repeated call with the same value ends here, so the step is not bound twice.
    if (std::exchange(active, enabled) == enabled)
        return;
    icon.showDown(enabled);
    if (enabled) {
        client.renderSteps.bind(CAMERA_STEP, RenderSteps::CAMERA_PRIORITY - 1, [this] { stepCamera(); });
    } else {
        client.renderSteps.unbind(CAMERA_STEP);
        release();
    }
}

// The health object of a standing character whom the camera follows from outside; else null.
Ref<Vitals> ShiftLock::lockable() const
{
    const Camera& camera = *client.camera;
    const Ref<Model> character = client.localPlayer->Character;
    auto vitals = character ? character->findChildOfClass<Vitals>() : nullptr;
    if (!vitals || camera.Subject.get() != vitals || vitals->Seat || camera.Type == CameraType::Scripted)
        return nullptr;
    // At 1.5 studs the view counts as first person and the lock pauses; at exactly 2 it still
    // acts.
    return (camera.Placement->Position - camera.Focus.get()).length() < FIRST_PERSON_DISTANCE ? nullptr : vitals;
}

void ShiftLock::stepCamera()
{
    const auto vitals = lockable();
    // This must come before a new hold is taken, so that a former character gets its own offset
    // back.
    if (hold && hold->vitals != vitals)
        release();
    if (!vitals)
        return;

    if (!hold)
        hold = {vitals, vitals->CameraOffset, client.settings->RotatesWithCamera};
    else if (vitals->CameraOffset != hold->unlockedOffset + LOCK_OFFSET) // a game script has set its own
        hold->unlockedOffset = vitals->CameraOffset;
    // An unlocked offset of (0, 0, 0) becomes (1.75, 0, 0). If a script then sets (0, 1, 0), that
    // becomes the new unlocked offset and the result is (1.75, 1, 0).
    vitals->CameraOffset = hold->unlockedOffset + LOCK_OFFSET;
    client.settings->RotatesWithCamera = true;
}

// Gives back only what nobody else has changed since.
void ShiftLock::release()
{
    const auto held = std::exchange(hold, std::nullopt);
    if (!held)
        return;
    if (held->vitals->CameraOffset == held->unlockedOffset + LOCK_OFFSET)
        held->vitals->CameraOffset = held->unlockedOffset;
    if (client.settings->RotatesWithCamera)
        client.settings->RotatesWithCamera = held->rotatedWithCamera;
}

} // namespace quelmar::topbar
