// The output of one client or server.
#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Tasks.h"

#include <deque>
#include <string>

namespace quelmar {

enum class LogLevel { Output, Information, Warning, Error };

struct LogEntry {
    std::string text;
    LogLevel level = LogLevel::Output;
    Seconds time = 0; // on the local clock
};

class Log {
public:
    static constexpr std::size_t HISTORY_LENGTH = 2048;

    explicit Log(const Tasks& clock);

    void print(std::string text) { write(LogLevel::Output, std::move(text)); }
    void info(std::string text) { write(LogLevel::Information, std::move(text)); }
    void warn(std::string text) { write(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::Error, std::move(text)); }
    void write(LogLevel level, std::string text);

    // The latest entries, oldest first.
    const std::deque<LogEntry>& history() const { return entries; }

    // Fires once the entry is in the history, so a listener finds it at the back of `history`.
    Event<LogEntry> Written;

private:
    // Not owned, and read at each write, so it must outlive the log.
    const Tasks& clock;
    // Grows only in `write`, by one entry at a time, so testing for the exact length is enough to
    // hold the limit.
    std::deque<LogEntry> entries;
};

} // namespace quelmar
