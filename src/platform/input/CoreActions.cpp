/*
 * Binding appends to a list and dispatch searches it from the back, which gives the latest action
 * its precedence. The set of heard presses joins the two ends of a press: dispatch fills and
 * empties it, and takes consults it. Each action owns the event that runs its handler, so
 * unbinding an action also frees the handler.
 */
#include "platform/input/CoreActions.h"

#include "platform/gui/Roots.h"
#include "platform/runtime/Scope.h"
#include "platform/runtime/Tasks.h"

#include <algorithm>

namespace quelmar {
namespace {

bool performs(Key key, CharacterAction action)
{
    switch (action) {
    case CharacterAction::Forward: return key == Key::W || key == Key::Up;
    case CharacterAction::Backward: return key == Key::S || key == Key::Down;
    // Unlike up and down, the left and right arrow keys perform no character action.
    case CharacterAction::Left: return key == Key::A;
    case CharacterAction::Right: return key == Key::D;
    case CharacterAction::Jump: return key == Key::Space;
    }
    return false;
}

bool matches(const Trigger& trigger, const Input& input)
{
    if (const auto* key = std::get_if<Key>(&trigger))
        return input.key == *key;
    if (const auto* type = std::get_if<InputType>(&trigger))
        return input.type == *type;
    return performs(input.key, std::get<CharacterAction>(trigger));
}

} // namespace

void CoreActions::bind(const std::string& name, std::vector<Trigger> triggers, Handler handler)
{
    const Task* binder = Task::running();
    Action action{name, std::move(triggers), std::make_unique<Event<Input>>(),
                  binder ? binder->scope().weak_from_this() : std::weak_ptr<Scope>()};
    action.triggered->connect(std::move(handler));
    // Keeps names unique, which unbind relies on, as it removes only the first match.
    unbind(action.name);
    actions.push_back(std::move(action));
}

void CoreActions::bindPress(const std::string& name, std::vector<Trigger> triggers, std::function<void()> onPress)
{
    bind(name, std::move(triggers), [onPress = std::move(onPress)](const Input& input) {
        if (input.began())
            onPress();
    });
}

void CoreActions::swallow(const std::string& name, std::vector<Trigger> triggers)
{
    bind(name, std::move(triggers), [](const Input&) {});
}

void CoreActions::unbind(const std::string& name)
{
    const auto found = std::ranges::find(actions, name, &Action::name);
    if (found == actions.end())
        return;
    const Action removed = std::move(*found); // freed only when the list is whole again
    actions.erase(found);
}

bool CoreActions::isBound(std::string_view name) const
{
    return std::ranges::find(actions, name, &Action::name) != actions.end();
}

std::vector<std::string> CoreActions::names() const
{
    std::vector<std::string> all;
    for (const Action& action : actions)
        all.push_back(action.name);
    return all;
}

bool CoreActions::dispatch(const Input& input)
{
    const auto latest =
        std::find_if(actions.rbegin(), actions.rend(), [&](const Action& action) { return action.takes(input); });
    if (latest == actions.rend())
        return false;
    // Noted before the event fires: a handler may bind or unbind, which can move or erase the
    // entry that `latest` points to.
    if (input.began())
        latest->heard.insert(pressOf(input));
    else if (input.state == InputState::End)
        latest->heard.erase(pressOf(input));
    latest->triggered->fire(input);
    return true;
}

void CoreActions::forgetHiddenPresses()
{
    for (Action& action : actions) {
        if (isHiddenWithItsGui(action.owner.lock().get()))
            action.heard.clear();
    }
}

bool CoreActions::Action::takes(const Input& input) const
{
    // Only an end needs a heard press; a change does not. If a newer action is bound to W while
    // the key is already down, the release passes it over and reaches the older action that heard
    // the begin.
    return triggered->hasHandlers() &&
           std::ranges::any_of(triggers, [&](const Trigger& trigger) { return matches(trigger, input); }) &&
           (input.state != InputState::End || heard.contains(pressOf(input))) &&
           !isHiddenWithItsGui(owner.lock().get());
}

} // namespace quelmar
