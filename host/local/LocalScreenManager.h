// The stand-in's safe-zone screen: the d-pad moves a frame, A keeps it and B gives it up.
#pragma once

#include "local/LocalGame.h"
#include "platform/services/ScreenManager.h"

namespace quelmar::host {

class LocalScreenManager : public ScreenManager {
public:
    explicit LocalScreenManager(LocalClient& local) : local(local) {}

    std::unique_ptr<OverscanScreen> makeOverscanScreen(const Ref<ScreenGui>& root) override;
    void OpenScreen(OverscanScreen& screen) override;

private:
    LocalClient& local;
};

} // namespace quelmar::host
