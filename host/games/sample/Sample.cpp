/*
 * Sets up the sample game by calling its shares in turn.
 */
#include "games/sample/Sample.h"

#include "local/LocalMedia.h"

namespace quelmar::host::sample {

void setUp(LocalClient& local)
{
    addVoiceChat(local);
    addScenery(local);
    addMatch(local);
    // Must follow addMatch, as it looks up by id the players who join there.
    addSociety(local);
    addChatter(local);
    addKeeper(local);
    addTools(local);
    addTouchActions(local);
    addShop(local);
}

} // namespace quelmar::host::sample
