#include "games/sample/Sample.h"
#include "local/LocalContextActions.h"

namespace quelmar::host::sample {

void addTouchActions(LocalClient& local)
{
    const ContextAction wave{.name = "Wave", .createTouchButton = true, .info = Record{{"title", "Wave"}}};
    local.backends.get<LocalContextActions>().bind(wave, [&client = local.client](const Input& input) {
        if (input.began())
            client.log.print(client.localPlayer->Name.get() + " waves");
    });
}

} // namespace quelmar::host::sample
