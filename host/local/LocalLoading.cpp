/*
 * Plays out a loading phase as a task of the client, raising the counts in eight equal batches and
 * lowering the content queue to match.
 */
#include "local/LocalLoading.h"

#include "local/LocalContent.h"

namespace quelmar::host {

void LocalLoading::load(Seconds duration)
{
    local.client.tasks.spawn([this, duration] {
        constexpr int BATCHES = 8;
        const auto objects = local.game.world->descendants();
        const auto parts = std::ranges::count_if(objects, [](const auto& object) { return !!as<Part>(object); });
        for (int batch = 1; batch <= BATCHES; ++batch) {
            if (duration > 0)
                local.client.tasks.wait(duration / BATCHES);
            // Multiplying before dividing makes the last batch reach the exact total: of 100
            // objects, batch 1 shows 12 and batch 8 shows 100.
            counts = {.instances = std::ssize(objects) * batch / BATCHES, .bricks = parts * batch / BATCHES};
            local.backends.get<LocalContent>().queued = BATCHES - batch;
            if (batch == BATCHES / 2)
                FirstContentArrived = true;
        }
        GameLoaded = true;
    });
}

bool LocalLoading::isTelevision() const
{
    const Device& device = local.client.device;
    // Told by the inputs, not by the platform.
    return !device.hasTouch && !device.hasMouse;
}

} // namespace quelmar::host
