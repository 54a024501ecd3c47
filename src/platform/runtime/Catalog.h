// The built-in scripts by path and the libraries by name.
#pragma once

#include "platform/runtime/Value.h"

namespace quelmar {

class Peer;
class Script;

// What game scripts load by name. A library keeps no state between calls.
class Library {
public:
    virtual ~Library() = default;

    // The usage text of one of the library's functions, given by name or as the function itself.
    virtual std::optional<std::string> Help(const Value& funcNameOrFunc) const = 0;
};

struct Catalog {
    using ScriptMain = std::function<void(Peer&, Script&)>;
    using LibraryMaker = std::function<std::unique_ptr<Library>(Peer&)>;

    // `Side` is `Client` or `Server`.
    template <class Side>
    void addScript(const std::string& path, void (*main)(Side&, Script&))
    {
        scripts[path] = [main](Peer& peer, Script& script) { main(dynamic_cast<Side&>(peer), script); };
    }

    // `T` has a constant `Name` and is made from the `Side` on which it can be loaded.
    template <class T, class Side = Peer>
    void addLibrary()
    {
        libraries[std::string(T::Name)] = [](Peer& peer) { return std::make_unique<T>(dynamic_cast<Side&>(peer)); };
    }

    std::map<std::string, ScriptMain, std::less<>> scripts;
    std::map<std::string, LibraryMaker, std::less<>> libraries;
};

} // namespace quelmar
