// The platform's record of who has blocked whom.
#pragma once

#include "platform/runtime/Pending.h"

#include <cstdint>

namespace quelmar {

class BlockService {
public:
    virtual ~BlockService() = default;

    virtual Pending<> block(std::int64_t blockerId, std::int64_t userId) = 0;
    virtual Pending<> unblock(std::int64_t blockerId, std::int64_t userId) = 0;
};

} // namespace quelmar
