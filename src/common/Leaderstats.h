// The convention by which game content keeps a player's statistics.
#pragma once

#include "platform/tree/ValueObjects.h"

namespace quelmar {

// The child of a player that holds the statistics.
inline constexpr std::string_view LEADERSTATS = "leaderstats";

// The object as a statistic: a value object that holds a text, a number or a boolean. Null for anything else.
inline Ref<ValueObject> asStatistic(const Ref<Object>& object)
{
    const auto holder = as<ValueObject>(object);
    const Value value = holder ? holder->value() : Value();
    return value.text() || value.number() || value.boolean() ? holder : nullptr;
}

} // namespace quelmar
