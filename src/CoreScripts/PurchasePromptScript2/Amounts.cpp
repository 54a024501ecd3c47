#include "CoreScripts/PurchasePromptScript2/Amounts.h"

#include "common/Thousands.h"

namespace quelmar::purchase {

std::string decimalText(double amount)
{
    const auto whole = Value(amount).integer();
    return whole ? std::to_string(*whole) : numberToText(amount);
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
