// The platform's groups and their members.
#pragma once

#include "platform/runtime/Pending.h"

#include <cstdint>

namespace quelmar {

class GroupService {
public:
    static constexpr int OWNER_RANK = 255;

    virtual ~GroupService() = default;

    virtual Pending<bool> isMember(std::int64_t userId, std::int64_t groupId) = 0;

    // From 1 to `OWNER_RANK`; 0 for a user who is no member.
    virtual Pending<int> rank(std::int64_t userId, std::int64_t groupId) = 0;

    // Whether the world's `CreatorId` names a group rather than a user.
    virtual bool isPlaceCreatedByGroup() const = 0;
};

} // namespace quelmar
