#include "games/sample/Sample.h"

namespace quelmar::host::sample {

void addTools(LocalClient& local)
{
    Set(local.client.localPlayer->tools(), {
                                               Create<Tool>({prop::Name = "Sword", prop::Tip = "Swing at a rival"}),
                                               Create<Tool>({prop::Name = "Lantern", prop::Tip = "Light the way"}),
                                               Create<Tool>({prop::Name = "Rope", prop::Tip = "Climb the tower"}),
                                           });
}

} // namespace quelmar::host::sample
