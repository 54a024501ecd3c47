/*
 * Stores a value of any kind in one variant and reads it back by kind. The constructors put
 * booleans, numbers and text in the variant itself, and lists, records and functions behind shared
 * pointers. Readers go through held(), which copies the alternative out, or shared(), which lends
 * a pointer; equality, type names and printing are built on these readers. A whole number may be
 * stored as an integer or as a double, and integer() accepts both forms.
 */
#include "platform/runtime/Value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quelmar {
namespace {

template <class T, class Variant>
std::optional<T> held(const Variant& data)
{
    const auto* value = std::get_if<T>(&data);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T, class Variant>
const T* shared(const Variant& data)
{
    // The pointer is only lent: it stays valid while some Value still shares the contents, so one
    // taken from a temporary must not be kept.
    const auto* value = std::get_if<Ref<const T>>(&data);
    return value ? value->get() : nullptr;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(int integer) : data(std::int64_t{integer}) {}
Value::Value(std::int64_t integer) : data(integer) {}
Value::Value(std::size_t count) : data(static_cast<std::int64_t>(count)) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(List list) : data(std::make_shared<const List>(std::move(list))) {}
Value::Value(Record record) : data(std::make_shared<const Record>(std::move(record))) {}

Value::Value(Function function)
{
    // An empty function is stored as nothing, so a pointer from function() leads to one that has a
    // target.
    if (function)
        data = std::make_shared<const Function>(std::move(function));
}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::ofBoolean(bool boolean)
{
    Value value;
    value.data = boolean;
    return value;
}

Value Value::ofBox(const Box* owned)
{
    Value value;
    // Takes ownership of the box, which is deleted with the last Value that shares it.
    value.data = Ref<const Box>(owned);
    return value;
}

Value Value::ofObject(Ref<Object> object)
{
    Value value;
    // A null reference stays nothing, so isNothing() is true for it and its type name is "nil".
    if (object)
        value.data = std::move(object);
    return value;
}

bool Value::isNothing() const
{
    return std::holds_alternative<std::monostate>(data);
}

bool Value::isTrue() const
{
    return boolean() == true;
}

std::optional<bool> Value::boolean() const
{
    return held<bool>(data);
}

std::optional<double> Value::number() const
{
    if (const auto whole = held<std::int64_t>(data))
        return static_cast<double>(*whole);
    return held<double>(data);
}

std::optional<std::int64_t> Value::integer() const
{
    constexpr double LIMIT = 0x1p63;
    // NaN fails the comparison with its own truncation; infinity passes that and is stopped by the
    // limit. The limit is strict because 2^63 itself does not fit, and casting it would be
    // undefined. So 3.0 gives 3, while 2.5 falls through to the last line and gives nothing.
    if (const auto real = held<double>(data); real && std::trunc(*real) == *real && std::abs(*real) < LIMIT)
        return static_cast<std::int64_t>(*real);
    return held<std::int64_t>(data);
}

std::optional<std::string> Value::text() const
{
    return held<std::string>(data);
}

const List* Value::list() const
{
    return shared<List>(data);
}

const Record* Value::record() const
{
    return shared<Record>(data);
}

const Function* Value::function() const
{
    return shared<Function>(data);
}

Ref<Object> Value::anyObject() const
{
    return held<Ref<Object>>(data).value_or(nullptr);
}

const Value::Box* Value::anyBox() const
{
    return shared<Box>(data);
}

Value Value::operator[](std::string_view key) const
{
    if (const auto* fields = record()) {
        if (const auto field = fields->find(key); field != fields->end())
            return field->second;
    }
    return {};
}

std::string_view Value::typeName() const
{
    // The names follow the order of the variant's alternatives, so the two must change together. A
    // box is the last alternative and has no entry here: it is asked first, or at() would throw.
    constexpr std::array NAMES{"nil", "boolean", "number", "number", "string", "table", "table", "function", "object"};
    return anyBox() ? anyBox()->typeName() : NAMES.at(data.index());
}

std::string Value::toText() const
{
    if (const auto truth = boolean())
        return *truth ? "true" : "false";
    if (const auto real = number())
        return numberToText(*real);
    return text().value_or(std::string(typeName()));
}

bool operator==(const Value& a, const Value& b)
{
    // Numbers compare across both stored forms: 3 equals 3.0, and 2 differs from 2.5, whose
    // integer() is empty.
    if (a.integer() || b.integer())
        return a.integer() == b.integer();
    if (a.list() && b.list())
        return *a.list() == *b.list();
    if (a.record() && b.record())
        return *a.record() == *b.record();
    if (a.anyBox() && b.anyBox())
        return a.anyBox()->equals(*b.anyBox());
    // The rest compares as stored: functions and objects by identity, and NaN as unequal even to
    // itself.
    return a.data == b.data;
}

Value argument(const List& arguments, std::size_t index)
{
    return index < arguments.size() ? arguments[index] : Value();
}

std::string numberToText(double number)
{
    constexpr int SIGNIFICANT_DIGITS = 14;
    constexpr double FIRST_WITH_EXPONENT = 1e14; // the first whole number with more figures than that
    if (std::isnan(number))
        return "nan";
    std::array<char, 32> text{};
    // A whole number below it comes out as its digits, which the integer's own conversion gives at a fraction of the
    // cost. Negative zero keeps its sign.
    if (std::abs(number) < FIRST_WITH_EXPONENT && number == std::trunc(number) &&
        (number != 0 || !std::signbit(number))) {
        const auto written = std::to_chars(text.data(), text.data() + text.size(), static_cast<std::int64_t>(number));
        return {text.data(), written.ptr};
    }
    // Fractions, large numbers, negative zero and infinity end up here: 0.1 + 0.2 gives "0.3" at
    // this precision, and infinity gives "inf".
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, SIGNIFICANT_DIGITS);
    return {text.data(), written.ptr};
}

} // namespace quelmar
