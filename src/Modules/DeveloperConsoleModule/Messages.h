// The lines of a log, as both consoles keep and show them.
#pragma once

#include "platform/Platform.h"

namespace quelmar::console {

inline constexpr std::array MESSAGE_TYPES{LogLevel::Output, LogLevel::Information, LogLevel::Warning, LogLevel::Error};

// The time of day as "09:05:03", from local seconds since the epoch.
std::string ConvertTimeStamp(Seconds localTime);

struct MessageRecord {
    std::string Message;
    std::string Time;
    LogLevel Type = LogLevel::Output;
};

using MessageFilter = std::function<bool(const MessageRecord&)>;

// One switch for each type of message, all on at first.
class TypeSwitches {
public:
    bool isOn(LogLevel type) const { return !switchedOff.contains(type); }
    void set(LogLevel type, bool on);

private:
    std::set<LogLevel> switchedOff;
};

// The newest messages of a log. They are numbered from 0 as they arrive and keep their number when older ones go, so
// that a view can tell what has changed since it last looked.
class MessageList {
public:
    explicit MessageList(std::size_t capacity) : capacity(capacity) {}

    void add(MessageRecord message);

    std::size_t size() const { return messages.size(); }
    std::uint64_t firstNumber() const { return dropped; }
    std::uint64_t endNumber() const { return dropped + messages.size(); }
    const MessageRecord& operator[](std::uint64_t number) const { return messages[number - dropped]; }

private:
    std::size_t capacity;
    std::uint64_t dropped = 0;
    std::deque<MessageRecord> messages;
};

} // namespace quelmar::console
