// Making an object from a class name and a body of entries that a game script gives at run time.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

class Creator {
public:
    static constexpr std::string_view TypeName = "table";

    // Keys and values. A text key sets a property, a number adds a child, a marker from `E` connects a function to
    // an event, and the creator itself names a function that gets the finished object.
    using Entries = std::vector<std::pair<Value, Value>>;

    struct Maker {
        std::string className;

        // An error ends the build at its entry; what was applied before stays applied.
        Ref<Object> operator()(const Entries& body = {}) const;
    };

    // Whether the class exists shows only when the maker runs.
    Maker operator()(const Value& className) const;

    static Value E(const Value& eventName);

    friend constexpr bool operator==(Creator, Creator) = default;
};

} // namespace quelmar
