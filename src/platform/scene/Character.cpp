/*
 * Looks up a model's health object and announces its death at most once, even if health recovers
 * and falls again.
 */
#include "platform/scene/Character.h"

#include <utility>

namespace quelmar {

Ref<Vitals> Vitals::of(const Ref<Object>& character)
{
    return character ? character->findChild<Vitals>(ClassName) : nullptr;
}

void Vitals::afterPropertyWritten(const PropertyBase& written)
{
    if (&written == &Health && Health <= 0 && !std::exchange(hasDied, true))
        Died.fire();
}

} // namespace quelmar
