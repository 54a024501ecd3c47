/*
 * Builds an object in two calls: the first checks the class name and returns a maker, and the
 * second creates the object and applies the body's entries one by one, in their listed order. The
 * kind of key decides what an entry does, and a bad entry raises an error that names it.
 */
#include "Libraries/QmrUtility/Creator.h"

namespace quelmar {
namespace {

constexpr const char* EVENT_NAME_FIELD = "__eventname";

Function functionFor(const std::string& complaint, const Value& value)
{
    if (!value.function())
        throw Error("Bad entry in Create body: Key " + complaint + "\n\t\t\t\t\t       got: " + value.toText());
    return *value.function();
}

Ref<Object> childFrom(const Value& value)
{
    if (!value.object()) {
        throw Error("Bad entry in Create body: Numeric keys must be paired with children, got a: " +
                    std::string(value.typeName()));
    }
    return value.object();
}

} // namespace

Creator::Maker Creator::operator()(const Value& className) const
{
    if (!className.text())
        throw Error("Argument of Create must be a string");
    return {*className.text()};
}

Value Creator::E(const Value& eventName)
{
    return Record{{EVENT_NAME_FIELD, eventName}};
}

Ref<Object> Creator::Maker::operator()(const Entries& body) const
{
    auto object = createObject(className);
    // Held back until the loop ends. A second `[Create]` entry replaces the first, so at most one
    // constructor runs.
    Function constructor;
    for (const auto& [key, value] : body) {
        if (const auto property = key.text()) {
            object->property(*property).write(value);
        } else if (key.number()) {
            // The number itself is ignored: children are attached in the order of the body.
            childFrom(value)->Parent = object;
        } else if (const auto event = key[EVENT_NAME_FIELD].text()) {
            const auto handler = functionFor("`[Create.E'" + *event + "']` must have a function value", value);
            object->event(*event).connectFunction(handler);
        } else if (key.as<Creator>()) {
            constructor = functionFor("`[Create]` should be paired with a constructor function, ", value);
        } else {
            throw Error("Bad entry (" + key.toText() + " => " + value.toText() + ") in Create body");
        }
    }
    // By now the properties, children and connections are in place, wherever the constructor's
    // entry stood.
    if (constructor)
        constructor({object});
    return object;
}

} // namespace quelmar
