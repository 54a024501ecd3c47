// Whether the interface is laid out for a television, and the displays that only a television has.
#pragma once

#include "Modules/TenFootInterface/DisplayStack.h"
#include "Modules/TenFootInterface/TopStat.h"

namespace quelmar {

class TenFootInterface {
public:
    static constexpr std::string_view Path = "TenFootInterface";

    struct HealthBar {
        Ref<ImageButton> container; // of the whole stack
        Ref<TextLabel> username;    // never on screen
        Ref<Frame> healthContainer;
        Ref<Frame> healthFill;
    };

    explicit TenFootInterface(Client& client);

    bool IsEnabled() const { return enabled; }

    // Each adds its display to the stack at the top right of the screen.
    HealthBar CreateHealthBar();
    TopStat& SetupTopStat();

private:
    Client& client;
    const bool enabled;
    DisplayStack stack;
    std::vector<std::unique_ptr<TopStat>> topStats;
};

inline bool isTenFoot(Client& client)
{
    return client.require<TenFootInterface>().IsEnabled();
}

} // namespace quelmar
