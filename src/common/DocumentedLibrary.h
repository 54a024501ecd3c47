// A library whose `Help` answers from a table of usage texts, by a function's name or by the function itself.
#pragma once

#include "platform/runtime/Catalog.h"

#include <any>

namespace quelmar {

// One of a library's functions as a value that can be compared: `&QmrGui::CreateSlider`, or a static function.
class LibraryFunction {
public:
    static constexpr std::string_view TypeName = "function";

    template <class Pointer>
    requires std::is_member_function_pointer_v<Pointer> || std::is_function_v<std::remove_pointer_t<Pointer>>
    LibraryFunction(Pointer function) : pointer(function), equals(&equalsAs<Pointer>)
    {
    }

    friend bool operator==(const LibraryFunction& a, const LibraryFunction& b)
    {
        return a.equals(a.pointer, b.pointer);
    }

private:
    template <class Pointer>
    static bool equalsAs(const std::any& own, const std::any& other)
    {
        const auto* same = std::any_cast<Pointer>(&other);
        return same && *same == std::any_cast<Pointer>(own);
    }

    std::any pointer;
    bool (*equals)(const std::any& own, const std::any& other);
};

class DocumentedLibrary : public Library {
public:
    std::optional<std::string> Help(const Value& funcNameOrFunc) const final
    {
        const auto function = funcNameOrFunc.as<LibraryFunction>();
        for (const Usage& usage : usages()) {
            if (funcNameOrFunc.text() == usage.name || (function && function == usage.function))
                return usage.text;
        }
        return std::nullopt;
    }

    std::optional<std::string> Help(const LibraryFunction& function) const { return Help(Value(function)); }

protected:
    struct Usage {
        std::string name;
        std::optional<LibraryFunction> function; // nothing for one that is known by name only
        std::string text;
    };

    // The first entry that matches decides.
    virtual std::vector<Usage> usages() const = 0;
};

} // namespace quelmar
