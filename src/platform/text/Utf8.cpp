#include "platform/text/Utf8.h"

namespace quelmar::utf8 {
namespace {

constexpr std::size_t LONGEST_SEQUENCE = 4;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// How long a character is that starts with this byte, and the bytes that may follow it: the second byte's range
// keeps out overlong forms, surrogates and code points past U+10FFFF. A length of 0 starts none.
struct Lead {
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

Lead leadOf(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2};
    if (byte == 0xE0)
        return {3, 0xA0};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3};
    if (byte == 0xF0)
        return {4, 0x90};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4};
    return {};
}

} // namespace

char32_t next(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    const Lead expected = leadOf(lead);
    if (expected.length == 0)
        return REPLACEMENT;

    char32_t code = lead & (0x7FU >> expected.length);
    for (std::size_t index = 1; index < expected.length; ++index) {
        if (offset >= text.size())
            return REPLACEMENT;
        const auto byte = static_cast<unsigned char>(text[offset]);
        const bool fits =
            index == 1 ? byte >= expected.secondLow && byte <= expected.secondHigh : isContinuation(text[offset]);
        if (!fits)
            return REPLACEMENT; // the bytes so far are one piece; this one starts the next
        code = code << 6 | (byte & 0x3FU);
        ++offset;
    }
    return code;
}

std::size_t boundaryAtOrBefore(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    // A byte that is no continuation always begins a character, and no character holds four continuations.
    std::size_t start = offset;
    while (start > 0 && offset - start < LONGEST_SEQUENCE - 1 && isContinuation(text[start]))
        --start;
    for (std::size_t at = start; at < offset;) {
        const std::size_t begin = at;
        next(text, at);
        if (at > offset)
            return begin;
    }
    return offset;
}

std::string_view prefix(std::string_view text, std::size_t maxBytes)
{
    return text.substr(0, boundaryAtOrBefore(text, maxBytes));
}

} // namespace quelmar::utf8
