// The selected row, and the drop-down that slides in beside it.
#pragma once

#include "Modules/PlayerDropDown/PlayerDropDown.h"
#include "Modules/PlayerlistModule/Panel.h"
#include "Modules/PlayerlistModule/PlayerEntry.h"

namespace quelmar::playerlist {

class RowSelection {
public:
    RowSelection(Client& client, Panel& panel, PlayerPopup& popup);

    // Lets a click on the row's name cell select it.
    void offer(const Ref<PlayerEntry>& entry);

    // Null while no row is selected.
    Ref<Player> player() const { return selected ? selected->player : nullptr; }
    void clear();

private:
    void onEntryFrameSelected(const Ref<PlayerEntry>& entry);
    void highlight(const Ref<PlayerEntry>& entry);
    double popupTop(const PlayerEntry& entry) const;


    Client& client;
    Panel& panel;
    PlayerPopup& popup;
    Ref<PlayerEntry> selected;
    Connection following; // the selected row's moves, which its drop-down follows
};

} // namespace quelmar::playerlist
