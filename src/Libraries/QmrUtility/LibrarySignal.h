// An event that game scripts make for themselves.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

using LibrarySignalConnection = Connection;

class LibrarySignal : public std::enable_shared_from_this<LibrarySignal> {
public:
    // The handler is a function, which gets the arguments of each `fire` in a task of its own.
    LibrarySignalConnection connect(const Value& handler);

    // Drops every handler. A task in `wait` goes on waiting.
    void disconnect() { handlers.disconnectAll(); }

    List wait() { return waiters.wait(); }
    void fire(const List& arguments = {}) const;

private:
    Event<List> handlers;
    Event<List> waiters;
};

} // namespace quelmar
