/*
 * Keeps the core-GUI switches as a set of bits, and the core settings as two maps from a name to
 * its setter or getter. The bits mark what is off, so everything starts on.
 */
#include "platform/CoreSettings.h"

namespace quelmar {

bool CoreSwitches::isOn(CoreGuiType type) const
{
    // `All` has no bit of its own, and `test` would throw for its index.
    return type == CoreGuiType::All ? off.none() : !off.test(static_cast<std::size_t>(type));
}

void CoreSwitches::set(CoreGuiType type, bool on)
{
    const auto before = off;
    if (type != CoreGuiType::All)
        off.set(static_cast<std::size_t>(type), !on);
    else if (on)
        off.reset();
    else
        off.set();
    // Setting what is already so fires nothing. With only Chat off, switching `All` on fires once,
    // with `All` and true.
    if (off != before)
        Changed.fire(type, on);
}

CoreHooks::CoreHooks(Log& log) : log(log) {}

void CoreHooks::registerSetter(const std::string& name, std::function<void(const Value&)> setter)
{
    // Dropping the earlier setter makes the latest registration the only one. The lookup creates
    // the event on first use.
    setters[name].disconnectAll();
    setters[name].connect(std::move(setter));
}

void CoreHooks::registerGetter(const std::string& name, std::function<Value()> getter)
{
    getters[name] = std::move(getter);
}

void CoreHooks::set(const std::string& name, const Value& value)
{
    // `find` leaves an unknown name out of the map, where `[]` would register it with an empty
    // event.
    if (const auto setter = setters.find(name); setter != setters.end())
        setter->second.fire(value);
    else
        log.warn("The core setting " + name + " cannot be set: it has not been registered");
}

Value CoreHooks::get(const std::string& name)
{
    if (const auto getter = getters.find(name); getter != getters.end())
        return getter->second();
    log.warn("The core setting " + name + " cannot be read: it has not been registered");
    return {};
}

} // namespace quelmar
