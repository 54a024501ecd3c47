#include "platform/tree/Bindables.h"

namespace quelmar {

void BindableEvent::fire(const List& arguments) const
{
    Fired.fire(arguments);
}

Value BindableFunction::invoke(const List& arguments) const
{
    const Function call = OnInvoke; // a copy: the call may replace it or destroy this object
    return call ? call(arguments) : Value();
}

} // namespace quelmar
