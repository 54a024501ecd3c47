// The program's command line.
#pragma once

#include "Quelmar.h"
#include "games/Games.h"

namespace quelmar::host {

struct Options {
    const Game* game = &allGames().front();
    ClientOptions client;
    Flags flags; // the game's, then those of the command line
    std::optional<std::string> settingsFile;
    std::optional<std::string> stepsFile; // "-" for standard input
    std::optional<LoadingScreen> loadingScreen;
    bool headless = false;
    bool wantsHelp = false;
};

// The words after the program's name. Raises an error that says what is wrong with them.
Options parseOptions(std::span<const std::string> words);

std::string usage();

} // namespace quelmar::host
