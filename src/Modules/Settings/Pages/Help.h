// The reference of the controls, for the kind of input that the user gave last.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

class Utility;

class HelpPage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/Help";

    enum class Controls { KeyboardMouse, Touch, Gamepad };

    explicit HelpPage(Client& client);

    // Before the first input, what the platform is usually played with.
    Controls GetCurrentInputType() const { return controls; }

private:
    void showHelp();
    Ref<Frame> makeDisplay() const;
    bool needsRoomAtTheSides() const;
    void onDisplayed();
    void onHidden();

    Utility& kit;
    Controls controls;
    std::map<Controls, Ref<Frame>> HelpPages; // each is built when it is first needed
};

} // namespace quelmar
