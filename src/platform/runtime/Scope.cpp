#include "platform/runtime/Scope.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Tasks.h"

namespace quelmar {

void Scope::silence()
{
    ended = true;
    while (!slots.empty())
        (*slots.begin())->disconnect();
}

void Scope::end()
{
    silence();
    // Latest first: a task may refer to what an earlier one still holds on its stack.
    while (!waiting.empty())
        std::shared_ptr(waiting.back())->resume();
}

} // namespace quelmar
