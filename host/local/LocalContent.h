// Content that is at hand at once, unless a game makes a show of loading.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ContentService.h"

namespace quelmar::host {

class LocalContent : public ContentService {
public:
    explicit LocalContent(LocalGame& game) : game(game) {}

    void preload(const std::string& address) override { game.Called.fire("Preload", {address}); }
    int requestQueueSize() const override { return queued; }

    int queued = 0;

private:
    LocalGame& game;
};

} // namespace quelmar::host
