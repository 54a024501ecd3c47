/*
 * Keeps the steps sorted by priority and runs them in that order.
 */
#include "platform/runtime/RenderSteps.h"

#include <algorithm>

namespace quelmar {

void RenderSteps::bind(const std::string& name, int priority, std::function<void()> step)
{
    unbind(name);
    // A step goes behind those of equal priority, which therefore run in the order of binding.
    const auto place = std::ranges::upper_bound(bindings, priority, {}, &Binding::priority);
    bindings.insert(place, {name, priority, std::make_shared<Event<>>()})->due->connect(std::move(step));
}

void RenderSteps::unbind(const std::string& name)
{
    const auto found = std::ranges::find(bindings, name, &Binding::name);
    if (found == bindings.end())
        return;
    // Keeps the event alive past the erase; disconnecting it also silences the copy a current
    // `run` holds.
    const auto due = found->due;
    bindings.erase(found);
    due->disconnectAll();
}

void RenderSteps::run() const
{
    for (const Binding& binding : std::vector(bindings))
        binding.due->fire();
}

} // namespace quelmar
