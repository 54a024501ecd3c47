#include "platform/text/Utf8.h"

#include <array>
#include <bit>

namespace quelmar::utf8 {
namespace {

constexpr std::size_t LONGEST_SEQUENCE = 4;
constexpr std::array<char32_t, LONGEST_SEQUENCE + 1> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isCharacter(char32_t code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t next(std::string_view text, std::size_t& offset)
{
    const std::size_t start = offset++;
    const auto lead = static_cast<unsigned char>(text[start]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > LONGEST_SEQUENCE || start + length > text.size())
        return REPLACEMENT;

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(start + 1, length - 1)) {
        if (!isContinuation(byte))
            return REPLACEMENT;
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    if (code < SMALLEST_OF_LENGTH.at(length) || !isCharacter(code))
        return REPLACEMENT;
    offset = start + length;
    return code;
}

std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    std::size_t start = offset;
    while (start > 0 && offset - start < LONGEST_SEQUENCE - 1 && isContinuation(text[start]))
        --start;
    std::size_t end = start;
    next(text, end);
    return end > offset ? start : offset;
}

std::string_view prefix(std::string_view text, std::size_t maxBytes)
{
    return text.substr(0, boundaryAtOrBefore(text, maxBytes));
}

} // namespace quelmar::utf8
