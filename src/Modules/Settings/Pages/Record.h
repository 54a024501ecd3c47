// Screenshots and video recordings, both of which the engine makes for a button's verb.
#pragma once

#include "Modules/Settings/SettingsPageFactory.h"

namespace quelmar {

// Any device may request the module, but only where the menu has this page does it get its content.
class RecordPage : public SettingsPage {
public:
    static constexpr std::string_view Path = "Settings/Pages/Record";

    explicit RecordPage(Client& client);

    void SetHub(Hub& hub) override;

    // As the engine last reported it.
    bool IsRecording() const { return isRecording; }

    Event<bool> RecordingChanged; // the user has pressed the record button, and asks for this state

private:
    void addScreenshotSection();
    void addVideoSection();

    bool isRecording = false;
};

} // namespace quelmar
