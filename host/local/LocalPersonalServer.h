// The place's ranks and saves on the local web, and the removal of players.
#pragma once

#include "local/LocalWeb.h"
#include "platform/services/PersonalServer.h"

namespace quelmar::host {

class LocalPlace : public PlaceService {
public:
    // Serves the role sets and the autosave.
    explicit LocalPlace(LocalGame& game);

    void markAsPersonalServer() override;
    void startSimulation() override { game.world->Running = true; }
    void setSaveAddress(const std::string& address) override { saveAddress = address; }
    Pending<> save() override;

    // By user id. Anybody else is a visitor.
    std::map<std::int64_t, int> storedRanks;

private:
    LocalGame& game;
    std::string saveAddress;
    Connections permissions;
};

// Without a player, the server's; with one, that player's client's, which may remove only them.
class LocalPlayerRemoval : public PlayerRemoval {
public:
    explicit LocalPlayerRemoval(LocalGame& game, Ref<Player> own = nullptr) : game(game), own(std::move(own)) {}

    void remove(const Ref<Player>& player, const std::string& message) override;

private:
    LocalGame& game;
    const Ref<Player> own;
};

} // namespace quelmar::host
