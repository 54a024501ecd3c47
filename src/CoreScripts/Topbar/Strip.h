// The bar's own frame, and the state that its items share.
#pragma once

#include "platform/Platform.h"

namespace quelmar::topbar {

class Strip {
public:
    explicit Strip(Client& client);

    void UpdateBackgroundTransparency();

    // Moves the rest of the interface down by the bar's height, which brings the bar on screen.
    void reserveInset();

    Client& client;
    const double thickness;
    const Ref<Frame> frame;

    bool topbarEnabled = true;
    bool settingsActive = false;
    Event<bool> topbarEnabledChangedEvent; // on every set of the hook, also to the same value

private:
    const Ref<ImageLabel> shadow;
};

} // namespace quelmar::topbar
