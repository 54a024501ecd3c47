/*
 * Formats times of day, holds the switches for message types, and keeps a log within its capacity
 * by dropping the oldest message.
 */
#include "Modules/DeveloperConsoleModule/Messages.h"

namespace quelmar::console {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// Of a number below 100.
std::string twoDigits(int number)
{
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

} // namespace

std::string ConvertTimeStamp(Seconds localTime)
{
    // Adding a day before the second remainder brings negative times into range: -1 becomes 86399,
    // or "23:59:59". 32703 gives 9 hours, 5 minutes and 3 seconds.
    const int time = (static_cast<int>(std::fmod(std::floor(localTime), DAY)) + DAY) % DAY;
    return twoDigits(time / HOUR) + ":" + twoDigits(time % HOUR / MINUTE) + ":" + twoDigits(time % MINUTE);
}

void TypeSwitches::set(LogLevel type, bool on)
{
    if (on)
        switchedOff.erase(type);
    else
        switchedOff.insert(type);
}

void MessageList::add(MessageRecord message)
{
    messages.push_back(std::move(message));
    if (messages.size() > capacity) {
        messages.pop_front();
        // Keeps the numbering steady: with a capacity of 3, five messages leave numbers 2 to 4.
        ++dropped;
    }
}

} // namespace quelmar::console
