// Usage figures go no further than the game's record of calls.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/Analytics.h"

namespace quelmar::host {

class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(LocalGame& game) : game(game) {}

    void reportEvent(const std::string& category, const std::string& action, const std::string& label,
                     int value) override
    {
        game.Called.fire("AnalyticsEvent", {category, action, label, value});
    }

private:
    LocalGame& game;
};

} // namespace quelmar::host
