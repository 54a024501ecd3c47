#include "games/sample/Sample.h"

namespace quelmar::host::sample {

void setUp(LocalClient& local)
{
    addScenery(local);
    addMatch(local);
    addSociety(local);
    addChatter(local);
    addKeeper(local);
    addTools(local);
}

} // namespace quelmar::host::sample
