// The lines of one log in the console's window.
#pragma once

#include "Modules/DeveloperConsoleModule/LineLabels.h"
#include "Modules/DeveloperConsoleModule/Primitives.h"

namespace quelmar::console {

class LogView {
public:
    LogView(const Primitives& make, const MessageList& messages, MessageFilter filter);

    // Showing lays the lines out at once; a hidden view holds no labels.
    void SetVisible(bool visible);
    void SetTextWrappedEnabled(bool enabled);

    // Each asks for a layout on the next frame. However many requests come, they cost one layout.
    void RefreshMessages();
    void refilter();

    // At once, if the view is visible.
    void layOut();

    Event<double> HeightChanged; // after every layout, with the pixels that the lines need

    const Ref<quelmar::Frame> Frame;

private:
    Tasks& tasks;
    const MessageList& messages;
    LineLabels labels;
    bool Visible = false;
    bool isWrapped = false;
    bool refreshIsPending = false;
    double width = 0;
};

} // namespace quelmar::console
