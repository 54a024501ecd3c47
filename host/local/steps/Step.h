// One line of the steps' language, and the tables that say what a line may be.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Value.h"

#include <span>

namespace quelmar::host {

// A step that is written wrongly or cannot be carried out.
class StepError : public Error {
public:
    using Error::Error;
};

// The words that follow a step's name. Each accessor raises a `StepError` for a word of another kind.
class Arguments {
public:
    // Reads the line by a usage such as "say NAME TEXT". Lower-case words stand for themselves; TEXT, JSON and BODY
    // take the rest of the line; "NAME..." takes any number of words. Nothing when the line is another step.
    static std::optional<Arguments> match(std::string_view usage, std::string_view line);

    std::size_t size() const { return words.size(); }
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    std::int64_t integer(std::size_t index) const;
    double number(std::size_t index) const;
    Value json(std::size_t index) const;

private:
    std::vector<std::string> words;
};

// A row of a table of steps that act on a `Context`.
template <class Context>
struct Step {
    std::string_view usage;
    void (*run)(Context&, const Arguments&);
};

// False when the line is none of the table's steps.
template <class Context>
bool runMatchingStep(std::span<const Step<Context>> table, Context& context, std::string_view line)
{
    for (const auto& step : table) {
        if (const auto arguments = Arguments::match(step.usage, line)) {
            step.run(context, *arguments);
            return true;
        }
    }
    return false;
}

bool isBlankOrComment(std::string_view line);

// Two finite numbers around a separator, as in "10,20".
std::optional<Vec2> parsePair(std::string_view text, char separator);

// "WxH" in whole pixels. Raises a `StepError` for anything else.
Vec2 parseWindowSize(std::string_view text);

} // namespace quelmar::host
