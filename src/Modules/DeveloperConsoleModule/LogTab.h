// A tab that shows a log and may have a command line. Both are made when it is first opened.
#pragma once

#include "Modules/DeveloperConsoleModule/CommandLine.h"
#include "Modules/DeveloperConsoleModule/LogView.h"
#include "Modules/DeveloperConsoleModule/Options.h"
#include "Modules/DeveloperConsoleModule/Sources.h"
#include "Modules/DeveloperConsoleModule/Tabs.h"

namespace quelmar::console {

class LogTab {
public:
    using CommandHandler = std::function<void(const std::string& text)>;

    // Without a handler there is no command line.
    LogTab(TabStrip& strip, Options& options, const TabTitle& title, MessageSource& source,
           CommandHandler onCommand = {});

    void open() { tab.SetOpen(true); }

private:
    void onOpened();
    void onClosed();
    void buildContents();
    void followSource();

    const Primitives& make;
    Window& window;
    Options& options;
    MessageSource& source;
    CommandHandler onCommand;
    Ref<Frame> body;
    Tab& tab;
    std::optional<LogView> view;
    std::optional<CommandLine> commandLine;
    Connections whileOpen;
    Connections whileOnScreen;
};

} // namespace quelmar::console
