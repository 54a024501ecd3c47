/*
 * Counts edits to saved objects in the workspace and turns them into saves. The edit count and the
 * periodic check both go through TrySave, which keeps the gap between saves by holding at most one
 * back, and DoSave then resets the count and the time that the two triggers read. Closing saves
 * directly and stops later saves.
 */
#include "CoreScripts/BuildToolsScripts/AutoSave.h"

namespace quelmar::buildtools {
namespace {

constexpr Seconds SAVE_CHECK_INTERVAL = 1800;
constexpr Seconds MIN_SAVE_TIME = 900; // between two saves

bool isSavedWith(const Object& workspace, const Object& object)
{
    for (const Object* each = &object; each && each != &workspace; each = each->Parent.operator->()) {
        if (!each->Saved)
            return false;
    }
    return true;
}

} // namespace

void AutoSave::start()
{
    server.world->workspace->DescendantAdded.connect(this, &AutoSave::OnEdit);
    server.world->workspace->DescendantRemoving.connect(this, &AutoSave::OnEdit);
    server.tasks.spawn([this] { checkPeriodically(); });
}

void AutoSave::countPlayers()
{
    // Three players make it 300; with none it is 0, and the next counted edit asks for a save.
    NumberOfChangesBeforeSaveAbsolute = server.world->players->all().size() * CHANGES_PER_PLAYER;
}

void AutoSave::close()
{
    GameRunning = false;
    place.save();
}

void AutoSave::OnEdit(const Ref<Object>& object)
{
    if (isSavedWith(*server.world->workspace, *object) && ++ChangeCount >= NumberOfChangesBeforeSaveAbsolute)
        TrySave();
}

void AutoSave::checkPeriodically()
{
    while (GameRunning) {
        server.tasks.wait(SAVE_CHECK_INTERVAL);
        if (ChangeCount > 0 && server.tasks.now() - LastSaveTime >= SAVE_CHECK_INTERVAL)
            TrySave();
    }
}

void AutoSave::TrySave()
{
    if (WaitingToSave)
        return;
    // After a save at 1000, a try at 1600 gives 1000 + 900 - 1600 = 300, so the save waits 300
    // seconds and takes in the edits made meanwhile.
    const Seconds tooEarlyBy = LastSaveTime + MIN_SAVE_TIME - server.tasks.now();
    if (tooEarlyBy <= 0)
        return DoSave();
    WaitingToSave = true;
    server.tasks.delay(tooEarlyBy, [this] {
        DoSave();
        WaitingToSave = false;
    });
}

void AutoSave::DoSave()
{
    // A delayed save can come due after close has made the last one.
    if (!GameRunning)
        return;
    const std::size_t edits = std::exchange(ChangeCount, 0);
    LastSaveTime = server.tasks.now();
    const auto stored = place.save();
    // The edits of a save that failed still wait, so the next check sends them again.
    server.tasks.spawn([this, edits, stored] {
        if (!stored.tryAwait())
            ChangeCount += edits;
    });
}

} // namespace quelmar::buildtools
