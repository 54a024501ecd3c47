// Named bindings of input. Only the latest action that names an input gets it.
//
// An action belongs to the script that bound it. While the engine hides the GUI container in which that script lives,
// the action is passed over as if it were unbound: a hidden interface takes no choice, and the game's own actions
// beneath it go on working.
//
// An action hears the end of a press only when it heard its begin: a release never counts for a press that went
// elsewhere. Hiding an action's GUI forgets the presses it heard, so that none of them ends in it once it is back.
#pragma once

#include "platform/input/Input.h"
#include "platform/runtime/Event.h"

#include <set>
#include <string>
#include <tuple>
#include <variant>

namespace quelmar {

class Scope;

enum class CharacterAction { Forward, Backward, Left, Right, Jump };

// One key or button, all input of one type, or the keys of a character action.
using Trigger = std::variant<Key, InputType, CharacterAction>;

class CoreActions {
public:
    using Handler = std::function<void(const Input&)>;

    // The handler gets every input state. Binding a name again replaces it and moves it to the top.
    void bind(const std::string& name, std::vector<Trigger> triggers, Handler handler);

    // Takes every input state, and runs the job when a press begins.
    void bindPress(const std::string& name, std::vector<Trigger> triggers, std::function<void()> onPress);

    // Takes the input and does nothing.
    void swallow(const std::string& name, std::vector<Trigger> triggers);

    void unbind(const std::string& name);
    bool isBound(std::string_view name) const;

    // Oldest first.
    std::vector<std::string> names() const;

    // True when an action took the input.
    bool dispatch(const Input& input);

    // Called as the engine hides a GUI container: its scripts' actions forget the presses that they heard.
    void forgetHiddenPresses();

private:
    // A key or button of one device, or one finger's touch.
    using Press = std::tuple<InputType, Key, std::uint64_t>;

    struct Action {
        std::string name;
        std::vector<Trigger> triggers;
        std::unique_ptr<Event<Input>> triggered; // has no handler once the script that bound it has ended
        std::weak_ptr<Scope> owner;              // empty for the engine's own bindings
        std::set<Press> heard;                   // begun here and not yet ended

        bool takes(const Input& input) const;
    };

    static Press pressOf(const Input& input) { return {input.type, input.key, input.touch}; }

    std::vector<Action> actions;
};

} // namespace quelmar
