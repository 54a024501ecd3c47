// Who counts as the platform's staff.
#pragma once

#include "platform/services/GroupService.h"

namespace quelmar {

inline constexpr std::int64_t STAFF_GROUP_ID = 13;

inline Pending<bool> askWhetherStaff(GroupService& groups, std::int64_t userId)
{
    return groups.isMember(userId, STAFF_GROUP_ID);
}

} // namespace quelmar
