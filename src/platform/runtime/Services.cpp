/*
 * Raises the error for a missing service, naming its type in readable form.
 */
#include "platform/runtime/Services.h"

#include <boost/core/demangle.hpp>

namespace quelmar {

void Services::raiseMissing(const std::type_info& service)
{
    throw Error("The engine provides no " + boost::core::demangle(service.name()));
}

} // namespace quelmar
