// The user's preferences. Every change takes effect at once: the page keeps no copy, and has no Save step.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

class DropDown;
class OverscanScreen;
class Utility;
class VoiceChat;

namespace menu {
class GraphicsRows;
}

class GameSettingsPage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/GameSettings";

    explicit GameSettingsPage(Client& client);
    ~GameSettingsPage() override;

private:
    void addSensitivityRow();
    void addVolumeRow();
    void addMicrophoneRow(const VoiceChat& voice);
    void listMicrophones(const VoiceChat& voice, DropDown& list);
    void addFullscreenRow();
    void addFrameRateRow();
    void addSafeZoneRow();
    void openSafeZoneScreen();
    void onSafeZoneScreenClosed();
    void setBlur(double intensity);

    Utility& kit;
    UserSettings& settings;
    std::vector<std::string> microphones; // as listed; the first is the empty name of the system's default
    bool isListingMicrophones = false;
    std::unique_ptr<menu::GraphicsRows> graphicsRows;
    std::unique_ptr<OverscanScreen> safeZoneScreen; // made on its first use
};

} // namespace quelmar
