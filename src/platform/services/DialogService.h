// The collection of the dialog objects that are in the game.
#pragma once

#include "platform/scene/Dialog.h"
#include "platform/scene/Space.h"

namespace quelmar {

class DialogService {
public:
    virtual ~DialogService() = default;

    virtual std::vector<Ref<Dialog>> all() const = 0;

    // The dialog to offer someone who stands there; null when there is none.
    virtual Ref<Dialog> nearestTo(const Vec3& position) const = 0;

    Event<Ref<Dialog>> Added;
    Event<Ref<Dialog>> Removed;
};

} // namespace quelmar
