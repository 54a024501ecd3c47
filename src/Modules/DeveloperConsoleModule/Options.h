// The options behind the gear, and the filters through which they reach the tabs.
#pragma once

#include "Modules/DeveloperConsoleModule/Messages.h"
#include "Modules/DeveloperConsoleModule/Primitives.h"
#include "Modules/DeveloperConsoleModule/Statistic.h"

namespace quelmar::console {

// The options that only some tabs have.
enum class OptionGroup { None, Log, Scripts };

class Options {
public:
    Options(const Primitives& make, const Ref<Frame>& area);

    void setShownOptionTypes(OptionGroup group);

    // Whether the text holds the wanted one as it stands, in whichever case.
    bool textFilter(std::string_view text) const;
    bool messageFilter(const MessageRecord& message) const;
    bool scriptStatFilter(const Statistic& script) const;
    bool wrapsWords() const { return wordWrap; }

    Event<> messageFilterChanged;
    Event<> textFilterChanged;
    Event<> scriptStatFilterChanged;
    Event<bool> messageTextWrappedChanged;

private:
    void fillLogGroup(const Primitives& make);
    void fillScriptsGroup(const Primitives& make);
    void addContainsRow(const Primitives& make, const Ref<Frame>& area);
    void setWantedText(std::string text);

    Ref<Frame> logGroup;
    Ref<Frame> scriptsGroup;
    std::string wantedText; // in lower case
    TypeSwitches types;
    bool wordWrap = false;
    bool showsInactive = true;
};

} // namespace quelmar::console
