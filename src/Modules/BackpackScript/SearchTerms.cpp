/*
 * Splits a query at white space into distinct lower-case words and counts their occurrences in a
 * text that is lower-cased in the same way.
 */
#include "Modules/BackpackScript/SearchTerms.h"

#include "common/Ascii.h"

#include <sstream>

namespace quelmar::backpack {

SearchTerms::SearchTerms(std::string_view query)
{
    std::istringstream stream(lowerCase(query));
    for (std::string word; stream >> word;)
        words.insert(word);
}

int SearchTerms::score(std::string_view text) const
{
    const std::string lower = lowerCase(text);
    int hits = 0;
    for (const std::string& word : words) {
        // Searching on behind each hit finds `aa` twice in `aaaa`. The stream yields no empty
        // words, so every step moves forward.
        for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + word.size()))
            ++hits;
    }
    return hits;
}

} // namespace quelmar::backpack
