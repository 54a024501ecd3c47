// The "Purchasing" cover, whose three dots pulse in turn.
#pragma once

#include "CoreScripts/PurchasePromptScript2/Layout.h"

namespace quelmar::purchase {

class Spinner {
public:
    Spinner(Client& client, const Layout& layout, const Ref<Frame>& dialog);

    bool isRunning() const { return cover->Visible; }
    void start();
    void stop();

private:
    void pose(Seconds elapsed);

    Client& client;
    const Ref<ImageLabel> cover;
    std::array<Ref<Frame>, 3> dots;
    Connections animation;
};

} // namespace quelmar::purchase
