/*
 * Stamps each entry with the clock, stores it and announces it, dropping the oldest entry once
 * 2048 are held.
 */
#include "platform/runtime/Log.h"

namespace quelmar {

Log::Log(const Tasks& clock) : clock(clock) {}

void Log::write(LogLevel level, std::string text)
{
    if (entries.size() == HISTORY_LENGTH)
        entries.pop_front();
    entries.push_back({std::move(text), level, clock.now()});
    Written.fire(entries.back());
}

} // namespace quelmar
