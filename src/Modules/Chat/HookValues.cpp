/*
 * Turns loosely typed script values into layout, colour and font values. A component without a
 * number becomes NaN, so one finiteness test at the end rejects incomplete records along with
 * infinite numbers.
 */
#include "Modules/Chat/HookValues.h"

namespace quelmar::chat {
namespace {

constexpr std::array FONTS{Font::Legacy, Font::Arial, Font::ArialBold, Font::Sans, Font::SansBold};

double numberOrNan(const Value& value)
{
    return value.number().value_or(NAN);
}

bool areFinite(std::initializer_list<double> numbers)
{
    return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); });
}

Dim dimOf(const Value& record)
{
    return {numberOrNan(record["Scale"]), numberOrNan(record["Offset"])};
}

} // namespace

std::optional<Dim2> readDim2(const Value& value)
{
    // The record is read even when the value is a `Dim2`, because the argument of `value_or` is
    // evaluated first; its NaNs are then discarded.
    const Dim2 dim = value.as<Dim2>().value_or(Dim2(dimOf(value["X"]), dimOf(value["Y"])));
    return areFinite({dim.X.Scale, dim.X.Offset, dim.Y.Scale, dim.Y.Offset}) ? std::optional(dim) : std::nullopt;
}

std::optional<Color> readColor(const Value& value)
{
    const Color color =
        value.as<Color>().value_or(Color{numberOrNan(value["R"]), numberOrNan(value["G"]), numberOrNan(value["B"])});
    return areFinite({color.R, color.G, color.B}) ? std::optional(color) : std::nullopt;
}

std::optional<Font> readFont(const Value& value)
{
    for (const Font font : FONTS) {
        // An empty optional equals no font, so a value of another type falls through to the next
        // test, and a number outside the list is refused.
        if (value.as<Font>() == font || value.integer() == static_cast<int>(font))
            return font;
    }
    return std::nullopt;
}

std::optional<int> readFontSize(const Value& value)
{
    for (const int size : FONT_SIZES) {
        if (value.integer() == size)
            return size;
    }
    return std::nullopt;
}

} // namespace quelmar::chat
