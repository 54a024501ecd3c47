// The games that the program can play. They use only what a game's own scripts may use.
#pragma once

#include "local/LocalGame.h"

#include <span>

namespace quelmar::host {

struct Game {
    std::string_view name;
    std::span<const std::string_view> flags; // those that are on unless an option says otherwise

    // Fills the world and starts the game's scripts. The local player has joined; the interface starts afterwards.
    void (*setUp)(LocalClient& local);

    Seconds loadingTime = 0; // a game that is loaded at once shows no loading screen unless an option asks for one
};

// The first is the default.
std::span<const Game> allGames();

} // namespace quelmar::host
