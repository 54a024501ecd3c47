/*
 * Publishes a function that shows or hides the developer console and builds the console on first
 * use, through one of two toggles chosen by a flag. Each accepted call fires an event whose
 * handler runs the toggle, and the caller waits on a second event until it is done. The flag
 * isToggling joins the two sides: calls that come during a toggle return at once, without effect.
 */
#include "CoreScripts/DeveloperConsole/DeveloperConsole.h"

#include "CoreScripts/DeveloperConsole/OlderConsole.h"
#include "Modules/DeveloperConsoleModule/DeveloperConsoleModule.h"

namespace quelmar {
namespace {

// May wait. With `duplicate`, the caller asks for a further console.
using Toggle = std::function<void(bool duplicate)>;

Toggle moduleToggle(Client& client, const Ref<Object>& parent)
{
    // The closure keeps the latest console between calls through a pointer that does not own it.
    // After a duplicate is made, later calls toggle that one.
    return [&client, parent, current = static_cast<console::Console*>(nullptr)](bool duplicate) mutable {
        auto& module = client.require<DeveloperConsoleModule>();
        if (!current || duplicate) {
            const auto& permissions = module.GetPermissions();
            current = &module.New(parent, permissions, module.GetMessagesAndStats(permissions));
        }
        current->SetVisible(!current->isVisible());
    };
}

Toggle olderToggle(Client& client, const Ref<Object>& parent)
{
    const auto container = console::older::makeContainer();
    container->Parent = parent;
    // The argument is ignored: there is one console, built at the first call in the container made
    // above.
    return [&client, container, built = Ref<console::older::OlderConsole>()](bool) mutable {
        if (!built)
            built =
                std::make_shared<console::older::OlderConsole>(client, container, console::decidePermissions(client));
        built->setVisible(!container->Visible);
    };
}

// Runs each toggle in a task of the launcher's own, so that a console does not end with the script that opened it.
class Launcher {
public:
    Launcher(Client& client, const Ref<Object>& parent)
        : log(client.log),
          toggle(client.flags.isOn("NewInGameDevConsole") ? moduleToggle(client, parent) : olderToggle(client, parent))
    {
        requested.connect(this, &Launcher::run);
        Create<BindableFunction>({
            prop::Name = "ToggleDevConsole",
            prop::OnInvoke = [this](const List& arguments) { return invoke(arguments); },
            prop::Parent = parent,
        });
    }

private:
    Value invoke(const List& arguments)
    {
        if (isToggling)
            return {};
        // A missing argument, or one that is not a boolean, counts as false.
        requested.fire(argument(arguments, 0).boolean().value_or(false));
        // A toggle that did not wait has already finished and fired by now, so waiting without
        // this check would miss the event.
        if (isToggling)
            finished.wait();
        return {};
    }

    void run(bool duplicate)
    {
        isToggling = true;
        std::string failure;
        // The error is caught so that the lines below still run; with the flag left set, every
        // later call would be dropped.
        try {
            toggle(duplicate);
        } catch (const Error& error) {
            failure = error.what();
        }
        if (!failure.empty())
            log.error("The developer console failed to open: " + failure);
        // The flag falls before the event fires, so a caller that wakes up can toggle again at
        // once.
        isToggling = false;
        finished.fire();
    }

    Log& log;
    Toggle toggle;
    bool isToggling = false;
    Event<bool> requested;
    Event<> finished;
};

} // namespace

void runDeveloperConsole(Client& client, Script& script)
{
    const auto controlFrame = script.Parent->findChild("ControlFrame");
    script.keep<Launcher>(client, controlFrame ? controlFrame : script.Parent.get());
}

} // namespace quelmar
