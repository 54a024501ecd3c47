// The error that scripts raise and catch.
#pragma once

#include <stdexcept>

namespace quelmar {

// A protected call is `try { ... } catch (const Error&)`. Never catch `...`: a task's cancellation must pass.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quelmar
