// The stand-in's service implementations, owned in one place and found by their type.
#pragma once

#include "platform/runtime/Services.h"

#include <memory>
#include <vector>

namespace quelmar::host {

class Backends {
public:
    Backends() = default;
    Backends(const Backends&) = delete;

    // Latest first, since a backend may use those added before it.
    ~Backends()
    {
        while (!owned.empty())
            owned.pop_back();
    }

    template <class T, class... Args>
    T& add(Args&&... args)
    {
        const auto backend = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(backend);
        byType.provide<T>(*backend);
        return *backend;
    }

    template <class T>
    T& get() const
    {
        return byType.get<T>();
    }

private:
    std::vector<std::shared_ptr<void>> owned;
    Services byType;
};

} // namespace quelmar::host
