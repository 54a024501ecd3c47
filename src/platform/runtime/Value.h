// A value of any kind, as it crosses a border: hooks, remotes, JSON and look-up by name.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelmar {

class Object;
class Value;

template <class T>
using Ref = std::shared_ptr<T>;

using List = std::vector<Value>;
using Record = std::map<std::string, Value, std::less<>>;
using Function = std::function<Value(const List& arguments)>;

// The small typed values that travel inside a `Value`: enumerations, and types that state their name.
template <class T>
concept Boxable = std::is_enum_v<T> || requires
{
    T::TypeName;
};

// Lists and records are immutable, so a copy is cheap and shares nothing that could change.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto boolean) : Value(ofBoolean(boolean)) {} // exactly: a pointer is no boolean
    Value(int integer);
    Value(std::int64_t integer);
    Value(std::size_t count);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Record record);
    Value(Function function);
    template <std::derived_from<Object> T>
    Value(const Ref<T>& object) : Value(ofObject(object))
    {
    }
    template <Boxable T>
    Value(const T& value) : Value(ofBox(new BoxOf<T>(value)))
    {
    }

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNothing() const;
    bool isTrue() const;

    // Each gives nothing when the value is of another kind.
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    std::optional<std::int64_t> integer() const; // a whole number within range
    std::optional<std::string> text() const;
    const List* list() const;
    const Record* record() const;
    const Function* function() const;

    template <class T = Object>
    Ref<T> object() const
    {
        return std::dynamic_pointer_cast<T>(anyObject());
    }

    template <Boxable T>
    std::optional<T> as() const
    {
        const auto* box = dynamic_cast<const BoxOf<T>*>(anyBox());
        return box ? std::optional(box->value) : std::nullopt;
    }

    // A record's field; nothing when it is missing or this is no record.
    Value operator[](std::string_view key) const;

    // "nil", "boolean", "number", "string", "table", "function", "object", "enum" or a boxed type's own name.
    std::string_view typeName() const;

    // The value as a script would print it.
    std::string toText() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    struct Box {
        virtual ~Box() = default;
        virtual std::string_view typeName() const = 0;
        virtual bool equals(const Box& other) const = 0;
    };

    template <class T>
    struct BoxOf final : Box {
        explicit BoxOf(const T& value) : value(value) {}

        std::string_view typeName() const override
        {
            if constexpr (std::is_enum_v<T>)
                return "enum";
            else
                return T::TypeName;
        }

        bool equals(const Box& other) const override
        {
            const auto* same = dynamic_cast<const BoxOf*>(&other);
            return same && same->value == value;
        }

        T value;
    };

    static Value ofBoolean(bool boolean);
    static Value ofBox(const Box* owned);
    static Value ofObject(Ref<Object> object);
    Ref<Object> anyObject() const;
    const Box* anyBox() const;

    std::variant<std::monostate, bool, double, std::int64_t, std::string, Ref<const List>, Ref<const Record>,
                 Ref<const Function>, Ref<Object>, Ref<const Box>>
        data;
};

// The argument at the index, or nothing when the call has fewer.
Value argument(const List& arguments, std::size_t index);

// A number with up to 14 significant digits and no trailing zeros: "3", "0.25", "1e+14", "nan".
std::string numberToText(double number);

// The typed form of a value; nothing when it is of another kind. Nothing converts to a null object.
template <class T>
std::optional<T> valueAs(const Value& value)
{
    if constexpr (std::same_as<T, bool>) {
        return value.boolean();
    } else if constexpr (std::integral<T>) {
        const auto integer = value.integer();
        return integer && static_cast<T>(*integer) == *integer ? std::optional(static_cast<T>(*integer)) : std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        return value.number();
    } else if constexpr (std::same_as<T, std::string>) {
        return value.text();
    } else if constexpr (Boxable<T>) {
        return value.as<T>();
    } else {
        const auto object = value.object<typename T::element_type>();
        return object || value.isNothing() ? std::optional<T>(object) : std::nullopt;
    }
}

} // namespace quelmar
