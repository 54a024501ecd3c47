// The icon that locks the camera over the character's shoulder on touch devices.
#pragma once

#include "CoreScripts/Topbar/Icon.h"

namespace quelmar::topbar {

// Whether the game and the user's movement mode allow the lock.
bool IsShiftLockModeEnabled(const Client& client);

class ShiftLock {
public:
    explicit ShiftLock(const Strip& strip);

    // Null on the devices that have no such icon.
    Ref<GuiObject> instance() const;

    void setActive(bool enabled);

private:
    // The locked character, and what it had before.
    struct Hold {
        Ref<Vitals> vitals;
        Vec3 unlockedOffset;
        bool rotatedWithCamera = false;
    };

    Ref<Vitals> lockable() const;
    void stepCamera();
    void release();

    Client& client;
    const Icon icon;
    bool active = false;
    std::optional<Hold> hold;
};

} // namespace quelmar::topbar
