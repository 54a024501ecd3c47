// The steps that stand for what a game's own scripts do: "join Bob 11", "stat Bob Score 5", ...
#pragma once

#include "local/LocalGame.h"
#include "local/steps/Step.h"

namespace quelmar::host {

// Carries out one line; "the local player" is the player at `local`. Raises a `StepError` for a bad step.
void runGameStep(LocalClient& local, std::string_view line);

} // namespace quelmar::host
