// Names and paths in which case does not matter.
#pragma once

#include <string>
#include <string_view>

namespace quelmar {

inline std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return lower;
}

} // namespace quelmar
