/*
 * Reads a step's line by taking words off the usage and the line side by side. `Arguments::match`
 * lets each word of the usage decide what the line must give, and the accessors convert the stored
 * words later, when the step runs. A line whose fixed words differ yields nothing, so that the
 * next row of a table can be tried, while one that fits them but has too few or too many arguments
 * raises a `StepError`.
 */
#include "local/steps/Step.h"

#include "platform/runtime/Json.h"

#include <charconv>
#include <cmath>

namespace quelmar::host {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr int LONGEST_WINDOW_SIDE = 8192;

// Takes the next word, and the one blank after it, off the front of the text.
std::optional<std::string_view> takeWord(std::string_view& text)
{
    const std::size_t begin = text.find_first_not_of(BLANKS);
    if (begin == text.npos)
        return std::nullopt;
    text.remove_prefix(begin);

    const bool quoted = text.front() == '"';
    // A bare word may run to the end of the text, so `min` turns `npos` into the size. That leaves
    // `npos` for a missing closing quote alone.
    const std::size_t end = quoted ? text.find('"', 1) : std::min(text.find_first_of(BLANKS), text.size());
    if (end == text.npos)
        throw StepError("a closing quote is missing");
    const std::string_view word = quoted ? text.substr(1, end - 1) : text.substr(0, end);
    text.remove_prefix(quoted ? end + 1 : end);
    // Further blanks stay, since they may belong to a TEXT that follows: "type" with two blanks
    // and "hi" types " hi".
    if (text.find_first_of(BLANKS) == 0)
        text.remove_prefix(1);
    return word;
}

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it cannot use, so "12px" gives 12 with `end` short
    // of the text. It also accepts "inf" and "nan" for a double, which `isfinite` refuses.
    const bool valid = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return valid ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<Arguments> Arguments::match(std::string_view usage, std::string_view line)
{
    const auto misuse = [usage] { return StepError("expected: " + std::string(usage)); };
    Arguments arguments;
    std::string_view pattern = usage;
    while (const auto expected = takeWord(pattern)) {
        // In ASCII the capitals come before 'a', so this picks out the words that stand for
        // themselves.
        if (expected->front() >= 'a') {
            if (takeWord(line) != expected)
                return std::nullopt;
        } else if (expected == "TEXT" || expected == "JSON" || expected == "BODY") {
            // Stored even when nothing is left, so that the step can rely on the index. Emptying
            // the line lets the check for leftovers pass.
            arguments.words.emplace_back(std::exchange(line, {}));
        } else if (expected->ends_with("...")) {
            while (const auto word = takeWord(line))
                arguments.words.emplace_back(*word);
        } else if (const auto word = takeWord(line)) {
            arguments.words.emplace_back(*word);
        } else {
            throw misuse();
        }
    }
    // Raises instead of returning nothing, so a later usage with the same fixed words is not
    // tried: "key a b" fails at "key K".
    if (takeWord(line))
        throw misuse();
    return arguments;
}

std::int64_t Arguments::integer(std::size_t index) const
{
    if (const auto value = parse<std::int64_t>(words.at(index)))
        return *value;
    throw StepError('"' + words[index] + "\" is not a whole number");
}

double Arguments::number(std::size_t index) const
{
    if (const auto value = parse<double>(words.at(index)))
        return *value;
    throw StepError('"' + words[index] + "\" is not a number");
}

Value Arguments::json(std::size_t index) const
{
    if (auto value = tryDecodeJson(words.at(index)))
        return *std::move(value);
    throw StepError("the JSON is malformed or nested too deeply");
}

bool isBlankOrComment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(BLANKS);
    return first == line.npos || line[first] == '#';
}

std::optional<Vec2> parsePair(std::string_view text, char separator)
{
    // Splits at the first separator, so "1,2,3" leaves "2,3", which is no number.
    const std::size_t middle = text.find(separator);
    if (middle == text.npos)
        return std::nullopt;
    const auto first = parse<double>(text.substr(0, middle));
    const auto second = parse<double>(text.substr(middle + 1));
    return first && second ? std::optional(Vec2{*first, *second}) : std::nullopt;
}

Vec2 parseWindowSize(std::string_view text)
{
    const auto isSide = [](double side) {
        return side >= 1 && side <= LONGEST_WINDOW_SIDE && side == std::floor(side);
    };
    if (const auto size = parsePair(text, 'x'); size && isSide(size->X) && isSide(size->Y))
        return *size;
    throw StepError('"' + std::string(text) + "\" is not a size: expected WxH, each from 1 to " +
                    std::to_string(LONGEST_WINDOW_SIDE));
}

} // namespace quelmar::host
