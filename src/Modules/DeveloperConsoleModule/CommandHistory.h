// The commands entered so far, and the place among them to which the arrow keys have browsed.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace quelmar::console {

class CommandHistory {
public:
    static constexpr std::size_t MAX_ENTRIES = 200;

    // The text was entered as a command.
    void enter(const std::string& text);

    // The text was left in the box. It is kept only until the next text is added.
    void leave(const std::string& text);

    // Each gives the text to show. `typed` is what stands in the box; browsing forward again brings it back.
    std::optional<std::string> older(const std::string& typed);
    std::optional<std::string> newer();

private:
    enum class Addition { Strong, Weak };

    void add(const std::string& text, Addition addition);
    std::optional<std::string> browseTo(std::size_t wanted);

    std::deque<std::string> entries; // newest first
    std::size_t position = 0;        // 1 is the newest entry; 0 until the user browses
    bool newestIsProvisional = false;
    bool wasLeft = false;
};

} // namespace quelmar::console
