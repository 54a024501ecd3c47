// The user's own preferences. The engine loads them before the scripts start, applies them and saves each change.
#pragma once

#include "platform/tree/Object.h"

namespace quelmar {

// Every property is a boolean, a number or a text, so that an engine can store them all by name.
class UserSettings : public Class<UserSettings, Object> {
public:
    static constexpr std::string_view ClassName = "UserSettings";

    static constexpr int AUTOMATIC_QUALITY = 0;

    Property<bool> ShiftLockSwitch{this, "ShiftLockSwitch"};     // the control mode: off is the classic one
    Property<bool> RotatesWithCamera{this, "RotatesWithCamera"}; // the rotation type: off follows the movement
    Property<std::string> ComputerCameraMode{this, "ComputerCameraMode", "Default"};
    Property<std::string> ComputerMovementMode{this, "ComputerMovementMode", "Default"};
    Property<std::string> TouchCameraMode{this, "TouchCameraMode", "Default"};
    Property<std::string> TouchMovementMode{this, "TouchMovementMode", "Default"};
    Property<double> MouseSensitivity{this, "MouseSensitivity", 1};
    Property<double> MasterVolume{this, "MasterVolume", 1};
    Property<std::string> Microphone{this, "Microphone"};                // empty for the system's default
    Property<int> QualityLevel{this, "QualityLevel", AUTOMATIC_QUALITY}; // else 1 to 10
    Property<int> FrameRateCap{this, "FrameRateCap", 60};                // -1 for none
    Property<bool> UploadsVideos{this, "UploadsVideos"};
    Property<bool> Fullscreen{this, "Fullscreen"};
    Property<std::string> FinishedTutorials{this, "FinishedTutorials", "[]"}; // a JSON list of their keys

    bool hasFinishedTutorial(const std::string& key) const;
    void setTutorialFinished(const std::string& key, bool finished = true);
};

} // namespace quelmar
