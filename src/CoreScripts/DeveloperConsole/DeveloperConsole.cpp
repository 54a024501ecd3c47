#include "CoreScripts/DeveloperConsole/DeveloperConsole.h"

namespace quelmar {

void runDeveloperConsole(Client&, Script& script)
{
    const auto controlFrame = script.Parent->findChild("ControlFrame");
    Create<BindableFunction>({
        prop::Name = "ToggleDevConsole",
        prop::Parent = controlFrame ? controlFrame : script.Parent.get(),
    });
}

} // namespace quelmar
