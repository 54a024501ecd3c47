// Objects that hold one value: markers, statistics and result channels.
#pragma once

#include "platform/tree/Create.h"

#include <algorithm>

namespace quelmar {

QUELMAR_PROP(Value, quelmar::Value)
QUELMAR_PROP(MinValue, double)
QUELMAR_PROP(MaxValue, double)

// Any value object, seen without its type.
class ValueObject : public Object {
public:
    virtual quelmar::Value value() const = 0;

    // Fires just before the typed `Changed`.
    ObjectEvent<> ValueChanged{this, "ValueChanged"};
};

template <class T>
class ValueOf : public ValueObject {
public:
    Property<T> Value{this, "Value"};

    // Carries each new value in turn. A write from inside a handler lands at once; its event follows this round.
    ObjectEvent<T> Changed{this, "Changed"};

    quelmar::Value value() const override { return Value.read(); }

protected:
    void afterPropertyWritten(const PropertyBase& written) override
    {
        if (&written != &Value)
            return;
        unannounced.push_back(Value);
        if (unannounced.size() > 1)
            return;
        for (std::size_t round = 0; round < std::min(unannounced.size(), MAX_ROUNDS); ++round) {
            const T announced = unannounced[round];
            ValueChanged.fire();
            Changed.fire(announced);
        }
        unannounced.clear();
    }

private:
    static constexpr std::size_t MAX_ROUNDS = 1000; // handlers that never agree on a value must not hang the game

    std::vector<T> unannounced;
};

// A number that stays between two limits.
template <class T>
class ConstrainedValueOf : public ValueOf<T> {
public:
    Property<T> MinValue{this, "MinValue", 0};
    Property<T> MaxValue{this, "MaxValue", 10};

protected:
    void onPropertyWritten(const PropertyBase& written) override
    {
        if (&written == &this->Value)
            this->Value.setQuietly(constrained());
    }

    void afterPropertyWritten(const PropertyBase& written) override
    {
        if (&written == &MinValue || &written == &MaxValue)
            this->Value = constrained();
        ValueOf<T>::afterPropertyWritten(written);
    }

private:
    T constrained() const { return std::max(MinValue.get(), std::min(this->Value.get(), MaxValue.get())); }
};

class BoolValue : public Class<BoolValue, ValueOf<bool>> {
public:
    static constexpr std::string_view ClassName = "BoolValue";
};

class IntValue : public Class<IntValue, ValueOf<std::int64_t>> {
public:
    static constexpr std::string_view ClassName = "IntValue";
};

class NumberValue : public Class<NumberValue, ValueOf<double>> {
public:
    static constexpr std::string_view ClassName = "NumberValue";
};

class StringValue : public Class<StringValue, ValueOf<std::string>> {
public:
    static constexpr std::string_view ClassName = "StringValue";
};

class ObjectValue : public Class<ObjectValue, ValueOf<Ref<Object>>> {
public:
    static constexpr std::string_view ClassName = "ObjectValue";
};

class ConstrainedIntValue : public Class<ConstrainedIntValue, ConstrainedValueOf<std::int64_t>> {
public:
    static constexpr std::string_view ClassName = "ConstrainedIntValue";
};

class ConstrainedNumberValue : public Class<ConstrainedNumberValue, ConstrainedValueOf<double>> {
public:
    static constexpr std::string_view ClassName = "ConstrainedNumberValue";
};

} // namespace quelmar
