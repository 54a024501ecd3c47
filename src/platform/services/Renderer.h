// How well and how often the engine draws the game.
#pragma once

#include "platform/runtime/Event.h"

namespace quelmar {

// The user's wish for better or cheaper graphics, by one step.
struct QualityRequest {
    bool raise = false;
    // `UserSettings::QualityLevel` as the request is made: every listener sees the same, whichever answers first.
    int savedLevel = 0;
};

class Renderer {
public:
    static constexpr int AUTOMATIC_LEVEL = 0;

    virtual ~Renderer() = default;

    // The renderer's own scale, which is finer than the user's ten steps.
    virtual int maxQualityLevel() const = 0;
    virtual int qualityLevel() const = 0;
    virtual void setQualityLevel(int level) = 0;

    virtual void enableFrameRateManager() = 0;
    virtual void setFrameRateCap(int framesPerSecond) = 0; // -1 for none

    Event<QualityRequest> QualityChangeRequested;
};

} // namespace quelmar
