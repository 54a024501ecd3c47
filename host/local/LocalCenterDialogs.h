// The centre-dialog queue: the most urgent dialog shows, and among equals the earliest.
#pragma once

#include "platform/services/CenterDialogs.h"

namespace quelmar::host {

class LocalCenterDialogs : public CenterDialogs {
public:
    void add(const Ref<GuiObject>& dialog, CenterDialogKind kind, Job show, Job hide) override;
    void remove(const Ref<GuiObject>& dialog) override;

private:
    // The jobs are handlers, so that they run as tasks of the script that queued the dialog.
    struct Queued {
        const GuiObject* dialog = nullptr;
        CenterDialogKind kind{};
        Event<> show;
        Event<> hide;
        Connections watch;
    };

    void forget(const GuiObject* dialog);
    void showMostUrgent();

    std::vector<Ref<Queued>> queue;
    Ref<Queued> shown;
};

} // namespace quelmar::host
