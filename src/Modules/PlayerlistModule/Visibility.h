// When the list shows: it must be switched on, open, and hidden by nobody.
#pragma once

#include "Modules/PlayerlistModule/Panel.h"
#include "Modules/TenFootInterface/TopStat.h"

namespace quelmar::playerlist {

class Visibility {
public:
    Visibility(Client& client, Panel& panel);

    bool isOpen() const { return open; }
    void toggle();
    void hideTemporarily(const std::string& key, bool hidden);
    void setTopbarEnabled(bool enabled);

private:
    bool isUsable() const { return isSwitchedOn && !isSmallScreen; }
    bool gamepadIsInUse() const { return isGamepad(client.input.LastInputType); }

    void applySwitches();
    void setVisible(bool visible);
    void takeGamepad();
    void closeList();

    Client& client;
    Panel& panel;
    TopStat* const topStat; // only on a television
    const bool isSmallScreen;
    bool open;
    bool isTopbarEnabled = true;
    bool isSwitchedOn = true;
    std::set<std::string> TempHideKeys;
};

} // namespace quelmar::playerlist
