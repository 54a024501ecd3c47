// The player list and leaderboard, as the other components see it.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

struct StatColumn {
    std::string Name;
    std::string Text; // the local player's formatted value, "-" when they have none
    int AddId = 0;
    bool IsPrimary = false;
    double Priority = 0;
};

class PlayerlistModule {
public:
    static constexpr std::string_view Path = "PlayerlistModule";
    static std::unique_ptr<PlayerlistModule> build(Client& client);

    virtual ~PlayerlistModule() = default;

    // At most four, in their order on screen.
    virtual const std::vector<StatColumn>& GetStats() const = 0;

    virtual bool IsOpen() const = 0;
    virtual void ToggleVisibility() = 0;

    // The list stays hidden for as long as any key hides it.
    virtual void HideTemp(const std::string& key, bool hidden) = 0;
    virtual void TopbarEnabledChanged(bool enabled) = 0;

    Event<std::vector<StatColumn>> OnLeaderstatsChanged;
    Event<std::string, std::string> OnStatChanged; // a statistic of the local player: its name and its text
};

} // namespace quelmar
