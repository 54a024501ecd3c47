// How well a text answers a search.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quelmar::backpack {

// The distinct words of a search. They are plain text, and their case does not matter.
class SearchTerms {
public:
    explicit SearchTerms(std::string_view query);

    // How often the words occur in the text; no word overlaps itself.
    int score(std::string_view text) const;

private:
    std::set<std::string> words;
};

} // namespace quelmar::backpack
