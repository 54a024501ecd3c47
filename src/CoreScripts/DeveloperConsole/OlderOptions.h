// The older console's gear, and the bar of switches that it slides out.
#pragma once

#include "Modules/DeveloperConsoleModule/Messages.h"

namespace quelmar::console::older {

class OlderOptions {
public:
    OlderOptions(Client& client, const Ref<Frame>& body);

    bool shows(LogLevel type) const { return types.isOn(type); }
    bool wrapsWords() const { return wordWrap; }

    Event<> Changed;

private:
    void addSwitch(const std::string& name, double left, const Color& color, bool isOn, std::function<void(bool)> set);
    void toggleBar();
    void slideOneFrame();

    Client& client;
    Ref<ImageLabel> gear;
    Ref<Frame> bar;
    TypeSwitches types;
    bool wordWrap = false;
    bool barIsWanted = false;
    int slideFrame = 0;
    Connections sliding;
};

} // namespace quelmar::console::older
