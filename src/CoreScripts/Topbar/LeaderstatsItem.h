// The local player's leaderboard values, in the columns of the player list below.
#pragma once

#include "CoreScripts/Topbar/Strip.h"
#include "Modules/PlayerlistModule/PlayerlistModule.h"

namespace quelmar::topbar {

class LeaderstatsItem {
public:
    LeaderstatsItem(Strip& strip, PlayerlistModule& playerlist);

    const Ref<ImageButton>& instance() const { return container; }

private:
    void SetColumns(const std::vector<StatColumn>& stats);
    void UpdateColumnValue(const std::string& name, const std::string& text);

    Client& client;
    const Ref<ImageButton> container;
    std::map<std::string, Ref<TextLabel>> values; // by the statistic's name
};

} // namespace quelmar::topbar
