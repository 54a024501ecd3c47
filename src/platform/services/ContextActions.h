// The actions that game scripts bind, as far as their touch buttons go.
#pragma once

#include "platform/gui/Images.h"

namespace quelmar {

struct ContextAction {
    std::string name;
    bool createTouchButton = false;
    Value info; // a record from the game script, with "image" and "title"
};

class ContextActions {
public:
    virtual ~ContextActions() = default;

    virtual std::vector<ContextAction> boundActions() const = 0;

    // Calls the action's function with a touch on its button.
    virtual void call(const std::string& name, const Input& input) = 0;

    // The answer to `ButtonRequested`; null for an action without a button.
    virtual void answerButtonRequest(const std::string& name, const Ref<ImageButton>& button) = 0;

    Event<ContextAction> Added;
    Event<std::string, std::string, Value> Changed; // the action, the field's name and its new value
    Event<std::string> Removed;
    Event<std::string> ButtonRequested;
};

} // namespace quelmar
