// The older console's scrolled area with its scroll bar. The content stands on the bottom edge.
#pragma once

#include "Modules/DeveloperConsoleModule/Dragging.h"

namespace quelmar::console::older {

class LogBox {
public:
    LogBox(Client& client, Dragging& dragging, const Ref<Frame>& body);

    // How far the content is scrolled back from its end, in pixels. It is kept within the content.
    double offset() const { return scrolled; }
    void setOffset(double pixels);
    void changeOffset(double pixels) { setOffset(scrolled + pixels); }

    void setContent(double height, double offset);
    void setRoomBelow(double pixels);

    const Ref<Frame> holder; // of the content

private:
    void addArrows();
    void repeatWhileHeld(double pixels);
    Dragging::Move dragHandle();
    void repositionList();

    double overflow() const { return std::max(contentHeight - box->AbsoluteSize->Y, 0.0); }
    double handleTravel() const { return std::max(track->AbsoluteSize->Y - handle->AbsoluteSize->Y, 0.0); }

    Client& client;
    Ref<Frame> body;
    Ref<Frame> box;
    Ref<ImageButton> handle;
    Ref<Frame> track;
    Ref<Frame> scrollBar;
    double contentHeight = 0;
    double scrolled = 0;
    double roomBelow = 0;
    Connections whileHeld;
};

} // namespace quelmar::console::older
