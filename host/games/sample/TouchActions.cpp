/*
 * Binds a "Wave" action with a touch button from within a script of the local player; when its
 * input begins, the player's name and "waves" are printed to the client's log.
 */
#include "games/sample/Sample.h"
#include "local/LocalContextActions.h"

namespace quelmar::host::sample {

void addTouchActions(LocalClient& local)
{
    Client& client = local.client;
    auto& actions = local.backends.get<LocalContextActions>();
    client.runScript("Wave", client.localPlayer, [&client, &actions](Script&) {
        const ContextAction wave{.name = "Wave", .createTouchButton = true, .info = Record{{"title", "Wave"}}};
        actions.bind(wave, [&client](const Input& input) {
            if (input.began())
                client.log.print(client.localPlayer->Name.get() + " waves");
        });
    });
}

} // namespace quelmar::host::sample
