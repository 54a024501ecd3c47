/*
 * Checks each handler as it connects, and on a fire passes the arguments first to the tasks in
 * `wait` and then to the connected handlers.
 */
#include "Libraries/QmrUtility/LibrarySignal.h"

namespace quelmar {

LibrarySignalConnection LibrarySignal::connect(const Value& handler)
{
    if (!handler.function())
        throw Error("Argument #1 of connect must be a function, got a " + std::string(handler.typeName()));
    return handlers.connect(*handler.function());
}

void LibrarySignal::fire(const List& arguments) const
{
    const auto keepAlive = shared_from_this(); // a handler may drop the last reference
    waiters.fire(arguments);
    handlers.fire(arguments);
}

} // namespace quelmar
