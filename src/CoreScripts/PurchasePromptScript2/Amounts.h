// How amounts of money are written.
#pragma once

#include "platform/services/Marketplace.h"

namespace quelmar::purchase {

// The most that a price or a balance can be: a double holds every whole number up to it.
inline constexpr double MAX_AMOUNT = 0x1p53 - 1;

// "2750": for requests. A large amount is written to the unit, never with an exponent.
std::string decimalText(double amount);

// "2,750"
std::string formatNumber(double amount);

// "D$2,750" or "30 Zel"
std::string formatMoney(double amount, Currency currency);

} // namespace quelmar::purchase
