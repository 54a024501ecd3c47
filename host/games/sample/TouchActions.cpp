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
        client.tasks.wait();                                                // until the interface has made the button
        actions.Changed.fire(wave.name, "position", Dim2{1, -110, 0, -30}); // its own place sticks out of a phone
    });
}

} // namespace quelmar::host::sample
