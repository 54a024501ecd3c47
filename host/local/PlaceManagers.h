// Who may manage the place. The web API answers from this record, and the server checks its senders against it.
#pragma once

#include "local/LocalGame.h"

namespace quelmar::host {

class PlaceManagers {
public:
    explicit PlaceManagers(LocalGame& game);

    // Beside the creator.
    void add(std::int64_t userId) { helpers.insert(userId); }
    void remove(std::int64_t userId) { helpers.erase(userId); }

    // Whether the player is in the game and may manage it.
    bool includes(const Ref<Player>& player) const;

private:
    bool canManage(std::int64_t userId) const;

    const World& world;
    std::set<std::int64_t> helpers;
};

} // namespace quelmar::host
