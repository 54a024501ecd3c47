// The in-game menu, as the other components see it.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class SettingsPage;

// Building the menu requests the player list, the chat and the backpack, so those must not wait for it as they load.
class SettingsHub {
public:
    static constexpr std::string_view Path = "Settings/SettingsHub";
    static std::unique_ptr<SettingsHub> build(Client& client);

    virtual ~SettingsHub() = default;

    // True from the start of an opening to the start of the next closing.
    virtual bool GetVisibility() const = 0;
    virtual void SetVisibility(bool visible, bool noAnimation = false, SettingsPage* customStartPage = nullptr) = 0;
    virtual void ToggleVisibility() = 0;

    // Does nothing while the menu is closed.
    virtual void SwitchToPage(SettingsPage& page, bool ignoreStack) = 0;
    virtual void ShowShield() = 0;

    // Opens the menu on the Report page with the player chosen.
    virtual void ReportPlayer(const Ref<Player>& player) = 0;

    Event<bool> SettingsShowSignal; // true when an opening starts, false when a closing has ended
};

} // namespace quelmar
