// The `quelmar` program: the stand-in for an engine, in a window or headless.
#pragma once

#include "local/Options.h"

#include <iosfwd>

namespace quelmar::host {

enum class ExitStatus { Success = 0, TaskFailed = 1, BadInput = 2 };

struct Streams {
    std::istream& input;
    std::ostream& output;
    std::ostream& log;
};

// Raises an error for a bad step, and for an option that cannot be followed.
ExitStatus play(const Options& options, const Streams& streams);

// Plays by the words after the program's name. Errors go to the log.
ExitStatus runProgram(std::span<const std::string> words, const Streams& streams);

} // namespace quelmar::host
