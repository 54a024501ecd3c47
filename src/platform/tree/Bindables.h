// Events and functions as objects, which other scripts of the same client or server find by name.
#pragma once

#include "platform/tree/Create.h"

namespace quelmar {

QUELMAR_PROP(OnInvoke, Function)

class BindableEvent : public Class<BindableEvent, Object> {
public:
    static constexpr std::string_view ClassName = "BindableEvent";

    ObjectEvent<List> Fired{this, "Fired"};

    void fire(const List& arguments = {}) const;
};

class BindableFunction : public Class<BindableFunction, Object> {
public:
    static constexpr std::string_view ClassName = "BindableFunction";

    Function OnInvoke;

    // Runs the function in the caller's task and passes its errors on. Without a function the result is nothing.
    Value invoke(const List& arguments = {}) const;

private:
    void onDestroyed() override { OnInvoke = nullptr; }
};

} // namespace quelmar
