// Which of the players are staff. Each is looked up once, as early as possible, and forgotten on leaving.
#pragma once

#include "platform/Platform.h"

namespace quelmar::chat {

class StaffCache {
public:
    explicit StaffCache(Client& client);

    // Waits while the look-up runs. One that failed counts as no.
    bool IsPlayerAdminAsync(const Ref<Player>& player);

private:
    Pending<bool> lookUp(const Ref<Player>& player);

    Client& client;
    std::map<std::int64_t, Pending<bool>> answers; // by user id
};

} // namespace quelmar::chat
