#include "Modules/BackpackScript/SearchTerms.h"

#include <sstream>

namespace quelmar::backpack {
namespace {

std::string lowerCase(std::string text)
{
    for (char& each : text) {
        if (each >= 'A' && each <= 'Z')
            each = static_cast<char>(each - 'A' + 'a');
    }
    return text;
}

} // namespace

SearchTerms::SearchTerms(std::string query)
{
    std::istringstream stream(lowerCase(std::move(query)));
    for (std::string word; stream >> word;)
        words.insert(word);
}

int SearchTerms::score(std::string text) const
{
    text = lowerCase(std::move(text));
    int hits = 0;
    for (const std::string& word : words) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
            ++hits;
    }
    return hits;
}

} // namespace quelmar::backpack
