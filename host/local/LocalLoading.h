// A local game is all there from the start; this lets it arrive bit by bit, so that a loading screen has its time.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/LoadingService.h"

namespace quelmar::host {

class LocalLoading : public LoadingService {
public:
    explicit LocalLoading(LocalClient& local) : local(local) {}

    // Counts the scene's objects in over that time, then reports the game as loaded.
    void load(Seconds duration);

    bool isTelevision() const override;
    SceneCounts sceneCounts() const override { return counts; }
    bool hasFirstContent() const override { return bringsOwnScreen; }

    SceneCounts counts;
    bool bringsOwnScreen = false;

private:
    LocalClient& local;
};

} // namespace quelmar::host
