// Commas between the thousands of a number.
#pragma once

#include <algorithm>
#include <string>

namespace quelmar {

// An exponent form has one digit before its point, and "inf" and "nan" have none: those stay as they are.
inline std::string groupThousands(std::string number)
{
    constexpr std::size_t GROUP = 3;
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(number.size(), number.find_first_not_of("0123456789", first));
    while (end > first + GROUP) {
        end -= GROUP;
        number.insert(end, 1, ',');
    }
    return number;
}

} // namespace quelmar
