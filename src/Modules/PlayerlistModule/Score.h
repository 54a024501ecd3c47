// A statistic's value: how it ranks and how it reads in a cell.
#pragma once

#include "platform/tree/ValueObjects.h"

namespace quelmar::playerlist {

// A number, a text or nothing; the alternatives stand in the order in which they rank.
using Score = std::variant<double, std::string, std::monostate>;

inline const Score NO_SCORE = std::monostate();

// A boolean counts as 1 or 0.
Score getScoreValue(const ValueObject& statistic);

// The score as a row's sort key: one that is not a number counts as missing.
Score asKey(Score score);

// Of two keys: numbers, then texts, then missing; within a kind the larger first.
bool outranks(const Score& a, const Score& b);

// Groups a number's thousands and cuts what is too wide for a cell.
std::string formatStatString(std::string_view text);
std::string formatScore(const Score& score);

} // namespace quelmar::playerlist
