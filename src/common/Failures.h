// Waiting for an answer whose failure is only worth a line in the log.
#pragma once

#include "platform/runtime/Log.h"
#include "platform/runtime/Pending.h"

namespace quelmar {

// The result of `work`, which may wait. When it raises an error, prints "OPERATION failed because ERROR" instead.
template <class Work>
auto attempt(Log& log, std::string_view operation, Work work) -> std::optional<decltype(work())>
{
    std::string reason;
    try {
        return work();
    } catch (const Error& error) {
        reason = error.what();
    }
    log.print(std::string(operation) + " failed because " + reason);
    return std::nullopt;
}

} // namespace quelmar
