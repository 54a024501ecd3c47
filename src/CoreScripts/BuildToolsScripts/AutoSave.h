// When a personal server saves its place: after enough edits, or a while after any, but never twice in a short time.
#pragma once

#include "platform/Server.h"
#include "platform/services/PersonalServer.h"

namespace quelmar::buildtools {

class AutoSave {
public:
    explicit AutoSave(Server& server) : server(server), place(server.services.get<PlaceService>()) {}

    // Counts edits from now on, and starts the time check.
    void start();

    // The more players there are, the more edits it takes.
    void countPlayers();

    // The last save, whatever has been edited.
    void close();

private:
    static constexpr std::size_t CHANGES_PER_PLAYER = 100;

    void OnEdit(const Ref<Object>& object);
    void checkPeriodically();
    void TrySave();
    void DoSave();

    Server& server;
    PlaceService& place;
    Seconds LastSaveTime = 0;
    std::size_t ChangeCount = 0;
    std::size_t NumberOfChangesBeforeSaveAbsolute = CHANGES_PER_PLAYER;
    bool WaitingToSave = false;
    bool GameRunning = true;
};

} // namespace quelmar::buildtools
