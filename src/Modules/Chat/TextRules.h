// The chat's rules on names and texts. None of them needs a screen.
#pragma once

#include "platform/Platform.h"

namespace quelmar::chat {

// The colour of a name: the same for everybody, whatever the case of its letters.
Color ComputeChatColor(std::string_view name);

// Whatever the case of the letters; null when no player in the game has that name.
Ref<Player> GetPlayerByName(const Players& players, std::string_view name);

// Keeps printable ASCII only, with at most seven blanks in a row. Changes nothing without "ChatInputFiltering".
std::string FilterUnprintableCharacters(const Flags& flags, std::string_view text);

// Without its leading whitespace.
std::string_view SanitizeInput(std::string_view text);

// What the bar holds after an edit has turned `previous` into `edited`.
std::string limitLength(std::string_view edited, std::string_view previous, std::size_t maxBytes);

enum class Action { Whisper, Team, All, Emote, Help, Block, Unblock, Mute, Unmute };

struct Command {
    Action action = Action::All;
    std::string name; // as typed; empty for a command that takes none
    std::string rest; // what follows the command and the one character after it
};

// While the user still types, a command is complete only once whitespace follows it.
std::optional<Command> parseCommand(std::string_view text, bool whitespaceRequired);

// Lets eight sends through in any 15 seconds.
class FloodCheck {
public:
    // Notes the send unless it is refused.
    bool admits(Seconds now);

private:
    std::deque<Seconds> sendTimes; // oldest first
};

} // namespace quelmar::chat
