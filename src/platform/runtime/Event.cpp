/*
 * Keeps handlers as shared slots and runs them one by one while the firing waits. A slot made by a
 * script is listed in its event and in the script's scope, and disconnecting takes it out of both.
 * Handlers may disconnect themselves or destroy the event, so slots are held by a second reference
 * while in use.
 */
#include "platform/runtime/Event.h"

#include "platform/runtime/Scope.h"
#include "platform/runtime/Tasks.h"

#include <algorithm>
#include <utility>

namespace quelmar {

Slot::Slot(EventBase& event, Scope* scope, Handler handler) : event(&event), scope(scope), handler(std::move(handler))
{
    if (scope)
        scope->slots.insert(this);
}

void Slot::disconnect()
{
    if (!event)
        return;
    // The event's list may own the last reference, and erasing it would free this slot in the
    // middle of the call.
    const auto self = shared_from_this();
    if (scope)
        scope->slots.erase(this);
    std::erase(*std::exchange(event, nullptr)->slots, self);
}

void Slot::run(const void* arguments, const std::shared_ptr<void>& keepAlive)
{
    if (!scope) {
        Task::outside([&] { handler(arguments); });
        return;
    }
    // The task holds the slot and `keepAlive`, but `arguments` stays a bare pointer. A handler
    // that waits must have copied what it points to, as `Event::connect` does.
    const auto call = [self = shared_from_this(), arguments, keepAlive] { self->handler(arguments); };
    std::make_shared<Task>(scope->shared_from_this(), call)->resume();
}

bool Connection::isConnected() const
{
    const auto held = slot.lock();
    return held && held->isConnected();
}

void Connection::disconnect() const
{
    if (const auto held = slot.lock())
        held->disconnect();
}

Connections& Connections::operator=(Connections&& other) noexcept
{
    clear();
    connections = std::exchange(other.connections, {});
    sweepAt = std::exchange(other.sweepAt, FIRST_SWEEP);
    return *this;
}

Connections& Connections::operator+=(Connection connection)
{
    if (connections.size() >= sweepAt) {
        std::erase_if(connections, [](const Connection& held) { return !held.isConnected(); });
        // With 8 handles of which 3 are dead, 5 are kept and the next sweep comes at 10.
        sweepAt = std::max(FIRST_SWEEP, 2 * connections.size());
    }
    connections.push_back(std::move(connection));
    return *this;
}

void Connections::clear()
{
    // Emptied first, since freeing a handler may lead back to this holder.
    for (const auto& connection : std::exchange(connections, {}))
        connection.disconnect();
}

EventBase::~EventBase()
{
    disconnectAll();
}

void EventBase::disconnectAll()
{
    if (!hasHandlers())
        return;
    // Held to the end: freeing a handler may free the owner of this event.
    const auto dropped = *slots;
    for (const auto& slot : dropped)
        slot->disconnect();
}

Connection EventBase::add(Slot::Handler handler)
{
    const Task* task = Task::running();
    // A script that has ended gets an empty handle, and nothing is connected.
    if (task && task->scope().hasEnded())
        return {};
    return add(task ? &task->scope() : nullptr, std::move(handler));
}

Connection EventBase::add(Scope* scope, Slot::Handler handler)
{
    if (!slots)
        slots = std::make_unique<std::vector<std::shared_ptr<Slot>>>();
    return Connection(slots->emplace_back(std::make_shared<Slot>(*this, scope, std::move(handler))));
}

// Needs an existing list, which callers ensure with `hasHandlers`. Handlers connected during a
// round wait for the next firing; those disconnected before their turn are skipped.
void EventBase::dispatch(const void* arguments, const std::shared_ptr<void>& keepAlive, const Reach& reaches) const
{
    const auto runs = [&](const std::shared_ptr<Slot>& slot) {
        if (slot->isConnected() && (!reaches || reaches(slot->owner())))
            slot->run(arguments, keepAlive);
    };
    // A copy, since a handler may connect, disconnect, or destroy the event itself. Most events have one handler,
    // which is held alone.
    if (slots->size() == 1) {
        runs(std::shared_ptr<Slot>(slots->front()));
        return;
    }
    const auto round = *slots;
    for (const auto& slot : round)
        runs(slot);
}

void EventBase::await(const Slot::Handler& receive)
{
    Task& task = Task::current();
    // Lives on the waiting task's stack, so leaving this method by return or by exception
    // disconnects the callback. Arguments are received before the task resumes, while they still
    // exist.
    Connections wakeUp;
    wakeUp += add(nullptr, [&](const void* arguments) {
        receive(arguments);
        task.resume();
    });
    task.suspend();
}

} // namespace quelmar
