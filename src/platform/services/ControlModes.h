// The ways of moving the camera and the character that the engine offers, by the names that the user's settings hold.
#pragma once

#include <string>
#include <vector>

namespace quelmar {

// Each list is in the order in which the user sees it, and has a mode named "Default".
struct ControlModes {
    std::vector<std::string> computerCamera;
    std::vector<std::string> computerMovement;
    std::vector<std::string> touchCamera;
    std::vector<std::string> touchMovement;
};

} // namespace quelmar
