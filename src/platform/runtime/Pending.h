// An answer that comes later: the engine settles it, a task waits for it.
#pragma once

#include "platform/runtime/Error.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Tasks.h"

#include <string>

namespace quelmar {

// The answer of a call that has no result.
struct Done {};

// Copies share one answer. Only the first `resolve` or `fail` counts.
template <class T = Done>
class Pending {
public:
    Pending() = default;

    void resolve(T value) const { settle(std::move(value), {}); }
    void fail(std::string reason) const { settle(std::nullopt, std::move(reason)); }

    // Fails the call once `bound` has passed without an answer, so that nobody waits for it for ever. An answer that
    // comes later counts for nothing.
    void giveUpAfter(Tasks& tasks, Seconds bound) const
    {
        tasks.delay(bound, [state = state] {
            if (!state->isSettled)
                state->isGivenUp = true;
            Pending{state}.fail("No answer in time");
        });
    }

    // Whether the call failed for want of an answer, so that what it asked may yet have been done.
    bool isGivenUp() const { return state->isGivenUp; }

    // Waits for the answer; raises an error when the call failed.
    T await() const
    {
        const auto held = waitUntilSettled();
        if (!held->value)
            throw Error(held->failure);
        return *held->value;
    }

    // Waits for the answer; gives nothing when the call failed.
    std::optional<T> tryAwait() const { return waitUntilSettled()->value; }

private:
    struct State {
        bool isSettled = false;
        bool isGivenUp = false;
        std::optional<T> value;
        std::string failure;
        Event<> settled;
    };

    void settle(std::optional<T> value, std::string failure) const
    {
        if (state->isSettled)
            return;
        state->isSettled = true;
        if (value)
            state->value.emplace(std::move(*value));
        state->failure = std::move(failure);
        state->settled.fire();
    }

    std::shared_ptr<State> waitUntilSettled() const
    {
        auto held = state;
        if (!held->isSettled)
            held->settled.wait();
        return held;
    }

    explicit Pending(std::shared_ptr<State> shared) : state(std::move(shared)) {}

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace quelmar
