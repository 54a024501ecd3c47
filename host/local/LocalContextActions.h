// The context actions of a local game's scripts.
#pragma once

#include "platform/services/ContextActions.h"

namespace quelmar::host {

// Keeps one binding for a name, and in it the action beside the event that carries its calls, so
// that a call by name can be matched to its handler.
class LocalContextActions : public ContextActions {
public:
    // What a game script calls.
    void bind(const ContextAction& action, std::function<void(const Input&)> handler);
    void unbind(const std::string& name);
    Ref<ImageButton> buttonOf(const std::string& name);

    std::vector<ContextAction> boundActions() const override;
    void call(const std::string& name, const Input& input) override;
    void answerButtonRequest(const std::string& name, const Ref<ImageButton>& button) override;

private:
    struct Binding {
        ContextAction action;
        Event<Input> called;
        // Held weakly, so that a binding does not keep alive a button that the interface has
        // dropped.
        std::weak_ptr<ImageButton> button;
    };

    std::map<std::string, Binding> bindings;
};

} // namespace quelmar::host
