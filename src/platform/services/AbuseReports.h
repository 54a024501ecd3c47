// The local user's reports to the platform's moderators.
#pragma once

#include "platform/runtime/Pending.h"
#include "platform/scene/Players.h"

namespace quelmar {

struct AbuseReport {
    Ref<Player> player; // null for a report on the game; may have left by now
    std::string reason;
    std::string description;
};

class AbuseReports {
public:
    virtual ~AbuseReports() = default;

    virtual Pending<> send(const AbuseReport& report) = 0;
};

} // namespace quelmar
