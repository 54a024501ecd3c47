// The sample game: a lively scene in which every part of the interface has something to show.
#pragma once

#include "local/LocalGame.h"

namespace quelmar::host::sample {

void setUp(LocalClient& local);

// Its shares, one to a file.
void addScenery(LocalClient& local);
void addMatch(LocalClient& local);   // the players Bob, Cleo, Dmitri, Esme and Farid, teams and scores
void addSociety(LocalClient& local); // friends, followers and distinctions among them, and a toast now and then
void addChatter(LocalClient& local);
void addKeeper(LocalClient& local); // a dialog partner
void addTools(LocalClient& local);
void addTouchActions(LocalClient& local);
void addShop(LocalClient& local); // a tool that prompts a purchase when it is equipped

} // namespace quelmar::host::sample
