// The engine's implementations of the interfaces in platform/services, found by their type.
#pragma once

#include "platform/runtime/Error.h"

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>

namespace quelmar {

class Services {
public:
    // The engine keeps the implementation alive for as long as the client or server lives.
    template <class Interface>
    void provide(std::type_identity_t<Interface>& implementation)
    {
        provided[typeid(Interface)] = &implementation;
    }

    // For a service that only some devices have; null on the others.
    template <class Interface>
    Interface* find() const
    {
        const auto entry = provided.find(typeid(Interface));
        return entry == provided.end() ? nullptr : static_cast<Interface*>(entry->second);
    }

    template <class Interface>
    Interface& get() const
    {
        if (auto* service = find<Interface>())
            return *service;
        raiseMissing(typeid(Interface));
    }

private:
    [[noreturn]] static void raiseMissing(const std::type_info& service);

    std::map<std::type_index, void*> provided;
};

} // namespace quelmar
