/*
 * Turns a statistic's value into a score, orders scores and writes them as cell text. Ranking and
 * display part ways here: `asKey` and `outranks` take a score as it was stored, while the format
 * functions first try to read a text as a number. So the text "1500" is shown like a number but
 * still ranks below every number.
 */
#include "Modules/PlayerlistModule/Score.h"

#include "common/Thousands.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <cmath>

namespace quelmar::playerlist {
namespace {

constexpr std::size_t MAX_STR_LEN = 12;
constexpr std::string_view ELLIPSIS = "...";
constexpr std::string_view THIN_CHARACTERS = "[iIl.,'";
constexpr std::string_view BLANKS = " \t\n\v\f\r";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";

// A decimal number or a hexadecimal integer, with an optional sign and blanks around it.
std::optional<double> readNumber(std::string_view text)
{
    // For a text of blanks alone `npos + 1` wraps to 0 and leaves it empty; the `min` below then
    // keeps the second `npos` in range.
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    const double sign = text.starts_with('-') ? -1 : 1;
    // `from_chars` takes neither a leading plus nor "0x", so both come off by hand: "-0x10"
    // becomes "10", is read as 16 and returned as -16.
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);

    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex)
        text.remove_prefix(2);
    // Keeps out what `from_chars` would also take: "inf", "nan", a second sign, hexadecimal fractions.
    if (isHex ? text.find_first_not_of(HEX_DIGITS) != text.npos : text.find_first_of(".0123456789") != 0)
        return std::nullopt;

    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] =
        std::from_chars(text.data(), last, number, isHex ? std::chars_format::hex : std::chars_format::general);
    // Trailing characters, as in "12abc", and numbers too large for a double fail here; such a
    // text is shown as a text.
    return error == std::errc() && end == last ? std::optional(sign * number) : std::nullopt;
}

std::string formatNumber(double number)
{
    return groupThousands(numberToText(number));
}

std::size_t strWidth(std::string_view text)
{
    // Two thin characters count as one: "1,234,567,890" has 13 bytes, three of them thin, so its
    // width is 13 - 3 / 2 = 12 and it just fits.
    const auto thin = std::ranges::count_if(text, [](char c) { return THIN_CHARACTERS.find(c) != std::string::npos; });
    return text.size() - static_cast<std::size_t>(thin) / 2;
}

std::string cutToWidth(std::string text)
{
    if (strWidth(text) <= MAX_STR_LEN)
        return text;
    return std::string(utf8::prefix(text, MAX_STR_LEN - ELLIPSIS.size())).append(ELLIPSIS);
}

} // namespace

Score getScoreValue(const ValueObject& statistic)
{
    const Value value = statistic.value();
    if (const auto number = value.number())
        return *number;
    if (auto text = value.text())
        return std::move(*text);
    return value.isTrue() ? 1.0 : 0.0;
}

Score asKey(Score score)
{
    // NaN is unequal even to itself and would break the strict order that sorting and binary
    // search by `outranks` need.
    const double* number = std::get_if<double>(&score);
    return number && std::isnan(*number) ? NO_SCORE : std::move(score);
}

bool outranks(const Score& a, const Score& b)
{
    return a.index() != b.index() ? a.index() < b.index() : a > b;
}

std::string formatStatString(std::string_view text)
{
    const auto number = readNumber(text);
    return cutToWidth(number ? formatNumber(*number) : std::string(text));
}

std::string formatScore(const Score& score)
{
    if (const auto* number = std::get_if<double>(&score))
        return cutToWidth(formatNumber(*number));
    const auto* text = std::get_if<std::string>(&score);
    return text ? formatStatString(*text) : "";
}

} // namespace quelmar::playerlist
