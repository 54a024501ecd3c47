// The engine's recording of the screen, which the button verb "RecordToggle" starts and stops. A platform may lack it.
#pragma once

#include "platform/runtime/Event.h"

namespace quelmar {

struct VideoRecorder {
    Event<bool> RecordingRequested; // true when a recording starts, false when it stops
};

} // namespace quelmar
