// What a game console's system offers. Other devices provide none of these services.
#pragma once

#include "platform/runtime/Pending.h"

#include <cstdint>

namespace quelmar {

class ConsolePlatform {
public:
    static constexpr int BOUGHT = 0;

    virtual ~ConsolePlatform() = default;

    virtual void shutDownGame() = 0;
    virtual void showGameInviteDialog() = 0;
    virtual void setBlurIntensity(double intensity) = 0; // of the game behind the interface; 0 is none

    // The creator of the game when it is played as somebody's own place, else 0.
    virtual Pending<std::int64_t> playMyPlaceCreatorId() = 0;

    // Shows the console store's purchase screen and waits for the user. Any status but `BOUGHT` means not bought.
    virtual Pending<int> purchase(const std::string& productId) = 0;
};

// The packages of premium currency that the console store sells.
class PlatformCatalogData {
public:
    struct Entry {
        std::string ProductId;
        std::string Title;
    };

    virtual ~PlatformCatalogData() = default;

    // Fails when the store gives no list.
    virtual Pending<std::vector<Entry>> GetCatalogInfoAsync() = 0;

    // How much premium currency the package grants.
    virtual std::int64_t ParseDravsValue(const Entry& entry) const = 0;
};

// Tells the user when their controller is lost. The first gamepad stands for the active user.
class ControllerStateManager {
public:
    virtual ~ControllerStateManager() = default;

    // Starts the watching.
    virtual void Initialize() = 0;

    // Checks the present state once.
    virtual void CheckUserConnected() = 0;
};

} // namespace quelmar
