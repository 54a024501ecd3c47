#include "platform/runtime/Script.h"

#include "platform/runtime/Scope.h"

namespace quelmar {

void* Script::keepResultOf(const std::function<Ref<void>()>& make)
{
    try {
        return state.emplace_back(make()).get();
    } catch (...) {
        scope->silence(); // the handlers and tasks made so far refer to state that no longer exists
        throw;
    }
}

void Script::releaseState()
{
    while (!state.empty())
        state.pop_back();
    scope = nullptr;
}

void Script::onDestroyed()
{
    if (scope)
        scope->end();
}

} // namespace quelmar
