/*
 * Mirrors the dialogs of the workspace in a list that two signals keep up to date, so that a
 * search for the nearest one need not walk the whole tree.
 */
#include "local/LocalDialogs.h"

namespace quelmar::host {

LocalDialogs::LocalDialogs(LocalGame& game)
{
    watch += game.world->workspace->DescendantAdded.connect(this, &LocalDialogs::onAdded);
    watch += game.world->workspace->DescendantRemoving.connect(this, &LocalDialogs::onRemoving);
}

Ref<Dialog> LocalDialogs::nearestTo(const Vec3& position) const
{
    Ref<Dialog> nearest;
    double shortest = INFINITY;
    // Each dialog is held to its own range before distances are compared: one with range 5 at
    // distance 6 loses to one with range 20 at distance 12. Both tests are strict, so a distance
    // equal to the range is out, and of two equally near the earlier in the list wins. The result
    // is null if none fits.
    for (const auto& dialog : dialogs) {
        const auto part = dialog->part();
        if (!part || dialog->InUse)
            continue;
        const double distance = (part->Placement->Position - position).length();
        if (distance < dialog->ConversationDistance && distance < shortest) {
            nearest = dialog;
            shortest = distance;
        }
    }
    return nearest;
}

void LocalDialogs::onAdded(const Ref<Object>& object)
{
    if (const auto dialog = as<Dialog>(object)) {
        dialogs.push_back(dialog);
        Added.fire(dialog);
    }
}

void LocalDialogs::onRemoving(const Ref<Object>& object)
{
    // The dialog leaves the list before the event fires, so a handler that asks for the list no
    // longer finds it.
    if (const auto dialog = as<Dialog>(object); dialog && std::erase(dialogs, dialog) > 0)
        Removed.fire(dialog);
}

} // namespace quelmar::host
