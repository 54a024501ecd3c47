// The user's side of voice chat. A platform without it provides no such service.
#pragma once

#include "platform/tree/Property.h"

namespace quelmar {

class VoiceChat {
public:
    virtual ~VoiceChat() = default;

    // The names of the microphones that are plugged in. Raises an error when the system does not tell.
    virtual std::vector<std::string> microphones() const = 0;

    Property<bool> Available; // set by the engine
    Property<bool> Muted;     // set by either side
};

} // namespace quelmar
