/*
 * Keeps the queued dialogs and shows one at a time. Adding and removing both drop the dialog's old
 * entry and then choose again.
 */
#include "local/LocalCenterDialogs.h"

namespace quelmar::host {

void LocalCenterDialogs::add(const Ref<GuiObject>& dialog, CenterDialogKind kind, Job show, Job hide)
{
    forget(dialog.get());
    const auto entry = queue.emplace_back(std::make_shared<Queued>());
    entry->dialog = dialog.get();
    entry->kind = kind;
    entry->show.connect(std::move(show));
    entry->hide.connect(std::move(hide));
    entry->watch += dialog->Destroying.connect([this, destroyed = dialog.get()] { remove(refOf(*destroyed)); });
    showMostUrgent();
}

void LocalCenterDialogs::remove(const Ref<GuiObject>& dialog)
{
    forget(dialog.get());
    showMostUrgent();
}

void LocalCenterDialogs::forget(const GuiObject* dialog)
{
    std::erase_if(queue, [&](const auto& entry) { return entry->dialog == dialog; });
    // Forgotten without its hide job, which runs only for a dialog that another displaces.
    if (shown && shown->dialog == dialog)
        shown = nullptr;
}

void LocalCenterDialogs::showMostUrgent()
{
    if (queue.empty())
        return;
    // Of equal kinds max_element gives the first, which is the earliest queued.
    const auto next = *std::ranges::max_element(queue, {}, &Queued::kind);
    if (next == shown)
        return;
    if (const auto displaced = std::exchange(shown, next))
        displaced->hide.fire();
    // The hide job may itself add or remove dialogs; if that changed the choice, this one must not
    // show.
    if (next == shown)
        next->show.fire();
}

} // namespace quelmar::host
