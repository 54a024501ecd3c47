// How a game script steers a stamping session.
#pragma once

#include "platform/tree/ValueObjects.h"

namespace quelmar {

class StamperControl {
public:
    virtual ~StamperControl() = default;

    // After every release of the button, whether something was stamped; false again with each new ghost.
    // A script reloads the model when it turns true.
    const Ref<BoolValue> Stamped = Create<BoolValue>({prop::Saved = false});

    virtual bool Paused() const = 0;

    // A fresh ghost of the model, or without one of the present model. While paused it shows at `Resume`.
    virtual void LoadNewModel(const Ref<Object>& newStampModel) = 0;
    void ReloadModel() { LoadNewModel(nullptr); }

    virtual void Pause() = 0;
    virtual void Resume() = 0;

    // Does nothing; scripts that call it rely on the ghost keeping its turn.
    void ResetRotation() {}

    // Ends the session, which otherwise lasts as long as the script that began it.
    virtual void Destroy() = 0;
};

} // namespace quelmar
