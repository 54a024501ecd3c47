// JSON text to and from `Value`.
#pragma once

#include "platform/runtime/Value.h"

namespace quelmar {

// Raises an error for text that is malformed or nested too deeply.
Value decodeJson(std::string_view text);
std::optional<Value> tryDecodeJson(std::string_view text);

// What JSON cannot express becomes null, and invalid UTF-8 the replacement character.
std::string encodeJson(const Value& value);

} // namespace quelmar
