// Typed events whose handlers run at once, in connection order, each as a task of its own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace quelmar {

class EventBase;
class Scope;

// One connected handler. It belongs to the script that connected it; one that the engine connected, outside any
// task, is a plain callback that cannot wait.
class Slot : public std::enable_shared_from_this<Slot> {
public:
    using Handler = std::function<void(const void* arguments)>;

    Slot(EventBase& event, Scope* scope, Handler handler);

    bool isConnected() const { return event != nullptr; }
    Scope* owner() const { return scope; } // null for the engine's own code
    void disconnect();
    void run(const void* arguments, const std::shared_ptr<void>& keepAlive);

private:
    EventBase* event;
    Scope* scope;
    Handler handler;
};

// A handle to a handler. Dropping the handle leaves the handler connected.
class Connection {
public:
    Connection() = default;
    explicit Connection(const std::shared_ptr<Slot>& slot) : slot(slot) {}

    bool isConnected() const;
    void disconnect() const;

private:
    std::weak_ptr<Slot> slot;
};

// The connections of one period, dropped together by `clear` or at the end of their holder.
class Connections {
public:
    Connections() = default;
    Connections(Connections&&) = default;
    Connections& operator=(Connections&& other) noexcept;
    ~Connections() { clear(); }

    // Handles whose handler has gone already, as one on a destroyed object's event has, are let go of on the way, so a
    // holder that lives long does not pile them up.
    Connections& operator+=(Connection connection);
    void clear();
    bool empty() const { return connections.empty(); }
    std::size_t size() const { return connections.size(); }

private:
    static constexpr std::size_t FIRST_SWEEP = 8;

    std::vector<Connection> connections;
    std::size_t sweepAt = FIRST_SWEEP; // twice what the last sweep kept, so that sweeping costs O(1) a handle
};

class EventBase {
public:
    // Tells whether a firing reaches the handlers of a script, or of the engine's own code (null).
    using Reach = std::function<bool(const Scope* owner)>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    bool hasHandlers() const { return slots && !slots->empty(); }
    void disconnectAll();

protected:
    Connection add(Slot::Handler handler);
    void dispatch(const void* arguments, const std::shared_ptr<void>& keepAlive = nullptr,
                  const Reach& reaches = nullptr) const;
    void await(const Slot::Handler& receive);

private:
    friend class NamedEvent;
    friend class Slot;

    Connection add(Scope* scope, Slot::Handler handler);

    std::unique_ptr<std::vector<std::shared_ptr<Slot>>> slots;
};

template <class... Args>
class Event : public EventBase {
public:
    // The handler takes all of the event's arguments or none.
    template <class Handler>
    Connection connect(Handler handler)
    {
        return add([handler = std::move(handler)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                Pack own = *static_cast<const Pack*>(arguments); // outlives the firing when the handler waits
                std::apply(handler, own);
            } else {
                handler();
            }
        });
    }

    template <class Owner, class Base, class Result, class... Params>
    Connection connect(Owner* owner, Result (Base::*method)(Params...))
    {
        return connect([owner, method](Params... params) { (owner->*method)(params...); });
    }

    void fire(Args... args) const
    {
        if (!hasHandlers())
            return;
        const Pack pack(std::move(args)...);
        dispatch(&pack);
    }

    // As `fire`, passing over the handlers that it does not reach.
    void fireTo(const Reach& reaches, Args... args) const
    {
        if (!hasHandlers())
            return;
        const Pack pack(std::move(args)...);
        dispatch(&pack, nullptr, reaches);
    }

    // Suspends the task until the next firing. Returns nothing, the one argument, or a tuple of several.
    auto wait()
    {
        std::optional<Pack> received;
        await([&](const void* arguments) { received.emplace(*static_cast<const Pack*>(arguments)); });
        if constexpr (sizeof...(Args) == 1)
            return std::get<0>(std::move(*received));
        else if constexpr (sizeof...(Args) > 1)
            return std::move(*received);
    }

protected:
    using Pack = std::tuple<Args...>;
};

} // namespace quelmar
