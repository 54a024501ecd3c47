// The frames that hold the rows and the pop-up, and their sizes.
#pragma once

#include "Modules/PlayerlistModule/Look.h"

namespace quelmar::playerlist {

class Panel {
public:
    Panel(Client& client, const Look& look);

    void setColumnCount(std::size_t count);

    // Of all rows in the scroll list, with the gap after each.
    void setRowsHeight(double height);

    const Look& look;
    const Ref<ScrollingFrame> scrollList;
    const Ref<Frame> popupClipFrame;
    const Ref<Frame> container;

private:
    void resizePlayerList();

    double rowsHeight = 0;
};

} // namespace quelmar::playerlist
