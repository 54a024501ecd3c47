// The box below a log into which commands are typed.
#pragma once

#include "Modules/DeveloperConsoleModule/CommandHistory.h"
#include "Modules/DeveloperConsoleModule/Primitives.h"

namespace quelmar::console {

class CommandLine {
public:
    explicit CommandLine(const Primitives& make);

    Event<std::string> CommandInputted;

    const Ref<quelmar::Frame> Frame;

private:
    void fitText();
    void browse(const Input& input, bool);
    void onFocusLost(bool byEnter);

    Ref<TextBox> box;
    Ref<quelmar::Frame> boxFrame;
    CommandHistory history;
    Connections whileFocused;
};

} // namespace quelmar::console
