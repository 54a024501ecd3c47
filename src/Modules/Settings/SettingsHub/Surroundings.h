// What makes way while the menu is open: the player list, the chat, the inventory and the game's mouse icon.
#pragma once

#include "platform/Platform.h"

namespace quelmar {
class BackpackScript;
class Chat;
class PlayerlistModule;
} // namespace quelmar

namespace quelmar::menu {

class Surroundings {
public:
    // Waits for the three modules.
    explicit Surroundings(Client& client);
    Surroundings(const Surroundings&) = delete;

    void makeWay();
    void comeBack();

private:
    void overrideMouseIcon();

    Client& client;
    PlayerlistModule& playerList;
    Chat& chat;
    BackpackScript& backpack;
    bool chatWasVisible = false;
    Connections inputTypeWatch;
};

} // namespace quelmar::menu
