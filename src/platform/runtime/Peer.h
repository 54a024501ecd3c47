// What a client and a server have in common: tasks, scripts, modules, libraries, flags and the log.
#pragma once

#include "platform/runtime/Catalog.h"
#include "platform/runtime/Flags.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Script.h"
#include "platform/runtime/Services.h"

namespace quelmar {

class World;
struct StageLink;

struct PeerSetup {
    Ref<World> world;
    Catalog catalog;
    Flags flags;
    std::chrono::seconds localTime{}; // at the start, since the epoch
    std::chrono::seconds utcOffset{}; // local time less universal time
    std::uint64_t seed = 0;           // of the GUIDs; random in a real engine
};

class Peer {
public:
    virtual ~Peer();

    Tasks tasks;
    Log log{tasks};
    Flags flags;
    Services services;
    const Ref<World> world;
    const std::chrono::seconds utcOffset;

    // A task has ended with an error, which is also in the log.
    Event<std::string> TaskFailed;

    // Starts a built-in script, as a child of `parent` named by its path, once the caller yields.
    Ref<Script> startScript(const std::string& path, const Ref<Object>& parent);

    // Likewise for any code; this is how a game's own scripts run.
    Ref<Script> runScript(const std::string& name, const Ref<Object>& parent, std::function<void(Script&)> main);

    // Raises an error for an unknown name.
    Library& loadLibrary(std::string_view name);

    template <class T>
    T& loadLibrary()
    {
        return dynamic_cast<T&>(loadLibrary(T::Name));
    }

    // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", without braces.
    std::string newGuid();

    // Null on a server, which has no screen.
    virtual Ref<StageLink> stageLink() const { return nullptr; }

protected:
    explicit Peer(PeerSetup setup);

    // Builds a module in a task and script of its own on the first request; every request waits for the build.
    void* requireModule(std::string_view path, const Ref<Object>& folder, const std::function<Ref<void>()>& build);
    void* builtModule(std::string_view path) const;

    // Unwinds every task and frees the scripts' state, while what they refer to still stands.
    void shutDown();

private:
    struct Module;

    Ref<Script> newScript(const std::string& name, const Ref<Object>& parent);

    Catalog catalog;
    std::uint64_t randomState;
    std::vector<Ref<Script>> scripts;
    std::map<std::string, std::unique_ptr<Module>, std::less<>> modules;
    std::map<std::string, std::unique_ptr<Library>, std::less<>> libraries;
};

} // namespace quelmar
