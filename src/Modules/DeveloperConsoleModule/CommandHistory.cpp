#include "Modules/DeveloperConsoleModule/CommandHistory.h"

#include <algorithm>
#include <utility>

namespace quelmar::console {

void CommandHistory::enter(const std::string& text)
{
    position = 0;
    wasLeft = false;
    add(text, Addition::Strong);
}

void CommandHistory::leave(const std::string& text)
{
    position = 0;
    wasLeft = true;
    add(text, Addition::Weak);
}

std::optional<std::string> CommandHistory::older(const std::string& typed)
{
    if (position == 0 && !wasLeft) {
        add(typed, Addition::Weak);
        position = 1;
    }
    return browseTo(position + 1);
}

std::optional<std::string> CommandHistory::newer()
{
    return browseTo(position > 1 ? position - 1 : 1);
}

void CommandHistory::add(const std::string& text, Addition addition)
{
    if (std::exchange(newestIsProvisional, false))
        entries.pop_front();
    if (!entries.empty() && entries.front() == text)
        return;
    if (addition == Addition::Strong)
        std::erase(entries, text);
    entries.push_front(text);
    newestIsProvisional = addition == Addition::Weak;
    if (entries.size() > MAX_ENTRIES)
        entries.pop_back();
}

std::optional<std::string> CommandHistory::browseTo(std::size_t wanted)
{
    position = std::min(wanted, entries.size());
    return position > 0 ? std::optional(entries[position - 1]) : std::nullopt;
}

} // namespace quelmar::console
