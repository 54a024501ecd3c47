// How well a text answers a search.
#pragma once

#include <set>
#include <string>

namespace quelmar::backpack {

// The distinct words of a search. They are plain text, and their case does not matter.
class SearchTerms {
public:
    explicit SearchTerms(std::string query);

    // How often the words occur in the text; no word overlaps itself.
    int score(std::string text) const;

private:
    std::set<std::string> words;
};

} // namespace quelmar::backpack
