// A game console's source of avatar pictures. Other devices have none.
#pragma once

#include "platform/runtime/Pending.h"

#include <cstdint>

namespace quelmar {

class ThumbnailLoader {
public:
    virtual ~ThumbnailLoader() = default;

    // The picture's address, once it is ready to be drawn.
    virtual Pending<std::string> loadSmallAvatar(std::int64_t userId) = 0;
};

} // namespace quelmar
