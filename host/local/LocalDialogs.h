// Keeps track of the dialog objects in the workspace.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/DialogService.h"

namespace quelmar::host {

class LocalDialogs : public DialogService {
public:
    explicit LocalDialogs(LocalGame& game);

    std::vector<Ref<Dialog>> all() const override { return dialogs; }

    // Of those that are free and within their conversation distance.
    Ref<Dialog> nearestTo(const Vec3& position) const override;

private:
    void onAdded(const Ref<Object>& object);
    void onRemoving(const Ref<Object>& object);

    std::vector<Ref<Dialog>> dialogs;
    Connections watch;
};

} // namespace quelmar::host
