// Typed properties: they read like the value, take assignments and tell their listeners of a change.
#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Value.h"

namespace quelmar {

template <class T>
concept Reference = requires
{
    typename T::element_type;
};

// The side of a property that look-up by name sees. A property without an owner is a plain observable value.
class PropertyBase {
public:
    PropertyBase(const PropertyBase&) = delete;

    std::string_view name() const { return label; }
    virtual Value read() const = 0;

    // Raises an error for a value of the wrong kind and for a property that cannot be written.
    virtual void write(const Value& value) = 0;

protected:
    // A change event without arguments, whose handlers keep the property's owner alive.
    class ChangeEvent : public Event<> {
        friend class PropertyBase;
    };

    PropertyBase(Object* owner, const char* name);
    ~PropertyBase() = default;

    // Makes this property of a fresh clone equal to the original's.
    virtual void copyFrom(const PropertyBase&) {}

    // Lets go of the object that the property refers to, so that a destroyed object is in no cycle.
    virtual void release() {}

    // Tells the owner, then the listeners.
    void notify();
    void fireChanged();
    [[noreturn]] void refuse(const Value& value) const;

    // A change handler takes the present value or nothing.
    template <class Self, class Handler>
    Connection listen(const Self& self, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler&>) {
            return changed.connect(std::move(handler));
        } else {
            return changed.connect([&self, handler = std::move(handler)]() mutable {
                auto present = self.get();
                handler(present);
            });
        }
    }

private:
    friend class Object;

    const char* label;
    PropertyBase* next = nullptr;

protected:
    // Last, beside the value that a derived property keeps: a write reads all three.
    Object* const owner;
    ChangeEvent changed;
};

// A property's value, or the argument itself when it is no property.
template <class T>
decltype(auto) plain(const T& source)
{
    if constexpr (std::is_base_of_v<PropertyBase, T>)
        return source.get();
    else
        return source;
}

// Binds a method as a change handler.
template <class Owner, class Base, class Result, class... Params>
auto bindMethod(Owner* owner, Result (Base::*method)(Params...))
{
    return [owner, method](Params... params) { (owner->*method)(params...); };
}

template <class T>
class Property : public PropertyBase {
public:
    explicit Property(T initial = {}) : Property(nullptr, "", std::move(initial)) {}
    Property(Object* owner, const char* name, T initial = {}) : PropertyBase(owner, name), value(std::move(initial)) {}

    const T& get() const { return value; }
    operator const T&() const { return value; }
    explicit operator bool() const requires Reference<T> { return value != nullptr; }

    // Reaches a field of the value, or the object that it refers to.
    auto operator->() const
    {
        if constexpr (Reference<T>)
            return value.get();
        else
            return &value;
    }

    // Nothing fires for an equal value.
    Property& operator=(T newValue)
    {
        if (!(value == newValue)) {
            std::swap(value, newValue);
            notify();
        }
        return *this;
    }

    // Assigns another property's value. Takes a mutable one only, so that `property = {}` means the empty value.
    Property& operator=(Property& other) { return *this = other.value; }

    // Writes without telling anybody: for an owner that sets a default or corrects a write.
    void setQuietly(T newValue) { value = std::move(newValue); }

    template <class Handler>
    Connection onChange(Handler handler)
    {
        return listen(*this, std::move(handler));
    }

    Connection onChange(auto* listener, auto method) { return onChange(bindMethod(listener, method)); }
    void waitForChange() { changed.wait(); }

    friend bool operator==(const Property& property, const auto& other) { return property.value == plain(other); }

    Value read() const override { return value; }

    void write(const Value& newValue) override
    {
        auto typed = valueAs<T>(newValue);
        if (!typed)
            refuse(newValue);
        *this = std::move(*typed);
    }

private:
    void copyFrom(const PropertyBase& original) override { *this = static_cast<const Property&>(original).value; }

    void release() override
    {
        if constexpr (Reference<T>)
            T().swap(value);
    }

    T value;
};

// Tells an object that one of its computed properties has got a listener.
void startWatching(Object& owner);

// A read-only property that its owner works out on demand, with `getter`. The getter is part of the type, so that
// each such property of every object does not carry it.
template <class T, T (*getter)(const Object& owner)>
class Computed final : public PropertyBase {
public:
    Computed(Object* owner, const char* name) : PropertyBase(owner, name) {}

    T get() const { return getter(*owner); }
    operator T() const { return get(); }

    struct Arrow {
        T value;
        const T* operator->() const { return &value; }
    };
    Arrow operator->() const { return {get()}; }

    template <class Handler>
    Connection onChange(Handler handler)
    {
        watch();
        return listen(*this, std::move(handler));
    }

    Connection onChange(auto* listener, auto method) { return onChange(bindMethod(listener, method)); }

    // Called by the owner when the value may have changed; costs nothing without listeners.
    void poll()
    {
        if (!changed.hasHandlers())
            return;
        if (const T present = get(); !(present == announced)) {
            announced = present;
            fireChanged();
        }
    }

    friend bool operator==(const Computed& property, const auto& other) { return property.get() == plain(other); }

    Value read() const override { return get(); }
    void write(const Value& value) override { refuse(value); }

private:
    void watch()
    {
        if (!changed.hasHandlers())
            announced = get();
        startWatching(*owner);
    }

    T announced{};
};

// A property that refers to an object without keeping it alive.
template <class T>
class Link final : public PropertyBase {
public:
    Link(Object* owner, const char* name) : PropertyBase(owner, name) {}

    Ref<T> get() const { return target.lock(); }

    Link& operator=(const Ref<T>& object)
    {
        if (object != get()) {
            target = object;
            notify();
        }
        return *this;
    }

    Value read() const override { return get(); }

    void write(const Value& value) override
    {
        const auto object = valueAs<Ref<T>>(value);
        if (!object)
            refuse(value);
        *this = *object;
    }

private:
    void copyFrom(const PropertyBase& original) override { target = static_cast<const Link&>(original).target; }

    std::weak_ptr<T> target;
};

} // namespace quelmar
