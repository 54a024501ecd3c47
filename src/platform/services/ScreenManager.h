// The platform's own screens on a television.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// Where the user fits the picture's safe zone to their television.
class OverscanScreen {
public:
    virtual ~OverscanScreen() = default;

    // Lets the game show through.
    virtual void SetStyleForInGame() = 0;

    Event<> Closed; // once each time the user leaves the screen
};

class ScreenManager {
public:
    virtual ~ScreenManager() = default;

    virtual std::unique_ptr<OverscanScreen> makeOverscanScreen(const Ref<ScreenGui>& root) = 0;

    // Shows a screen that this manager made. It takes the user's input until it fires `Closed`.
    virtual void OpenScreen(OverscanScreen& screen) = 0;
};

} // namespace quelmar
