// What the chat's hooks accept from game scripts. Each reader gives nothing for a value that it cannot use.
#pragma once

#include "platform/Platform.h"

namespace quelmar::chat {

// A `Dim2`, or a record of its shape: {"X": {"Scale", "Offset"}, "Y": {"Scale", "Offset"}}.
std::optional<Dim2> readDim2(const Value& value);

// A `Color`, or a record of its shape: {"R", "G", "B"}.
std::optional<Color> readColor(const Value& value);

// A `Font`, or its number.
std::optional<Font> readFont(const Value& value);

// One of `FONT_SIZES`.
std::optional<int> readFontSize(const Value& value);

} // namespace quelmar::chat
