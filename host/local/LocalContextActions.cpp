/*
 * Keeps named actions with their handlers and passes input to them by name. Buttons are made
 * elsewhere: a request goes out as an event, and whoever listens hands the button back.
 */
#include "local/LocalContextActions.h"

namespace quelmar::host {

void LocalContextActions::bind(const ContextAction& action, std::function<void(const Input&)> handler)
{
    Binding& binding = bindings[action.name];
    binding.action = action;
    // Binding a name again replaces the old handler but keeps its button; Added fires again,
    // without a Removed.
    binding.called.disconnectAll();
    binding.called.connect(std::move(handler));
    Added.fire(action);
}

void LocalContextActions::unbind(const std::string& name)
{
    if (bindings.erase(name) > 0)
        Removed.fire(name);
}

Ref<ImageButton> LocalContextActions::buttonOf(const std::string& name)
{
    // Must fire before the look-up, so that a listener can answer with a button during the call.
    ButtonRequested.fire(name);
    return bindings.contains(name) ? bindings.at(name).button.lock() : nullptr;
}

std::vector<ContextAction> LocalContextActions::boundActions() const
{
    std::vector<ContextAction> actions;
    for (const auto& [name, binding] : bindings)
        actions.push_back(binding.action);
    return actions;
}

void LocalContextActions::call(const std::string& name, const Input& input)
{
    // Input for a name that is not bound is dropped.
    if (bindings.contains(name))
        bindings.at(name).called.fire(input);
}

void LocalContextActions::answerButtonRequest(const std::string& name, const Ref<ImageButton>& button)
{
    if (bindings.contains(name))
        bindings.at(name).button = button;
}

} // namespace quelmar::host
