#include "CoreScripts/PurchasePromptScript2/Amounts.h"

#include "common/Thousands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quelmar::purchase {
namespace {

// From here on the short form of a number has an exponent.
constexpr double EXPONENT_FROM = 1e14;

} // namespace

std::string decimalText(double amount)
{
    if (const auto whole = Value(amount).integer())
        return std::to_string(*whole);
    if (!std::isfinite(amount) || std::abs(amount) < EXPONENT_FROM)
        return numberToText(amount);
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{}; // a sign and those of the largest
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), amount, std::chars_format::fixed, 0);
    return {digits.data(), written.ptr};
}

std::string formatNumber(double amount)
{
    return groupThousands(decimalText(amount));
}

std::string formatMoney(double amount, Currency currency)
{
    return currency == Currency::Zel ? formatNumber(amount) + " Zel" : "D$" + formatNumber(amount);
}

} // namespace quelmar::purchase
