/*
 * Starts scripts, builds modules and libraries on demand, and frees them all in a fixed order.
 * Each script gets a tree object and a scope, and its main function is queued as a task in that
 * scope. A module is built in such a scope too, while its requesters wait on one shared answer.
 * Shutting down unwinds the tasks first, because their stacks may refer to script state, modules
 * and libraries.
 */
#include "platform/runtime/Peer.h"

#include "platform/runtime/Pending.h"
#include "platform/runtime/Scope.h"
#include "platform/services/ScriptProfiler.h"
#include "platform/tree/Create.h"

#include <random>
#include <utility>

namespace quelmar {

struct Peer::Module {
    Pending<void*> instance;
    // Lets `builtModule` look without waiting; null during the build and after a failed one.
    void* built = nullptr; // the instance, once it is there
};

Peer::Peer(PeerSetup setup)
    : tasks(*this, setup.localTime,
            [this](const std::string& message) {
                log.error(message);
                TaskFailed.fire(message);
            }),
      flags(std::move(setup.flags)),
      world(std::move(setup.world)),
      utcOffset(setup.utcOffset),
      catalog(std::move(setup.catalog)),
      randomState(setup.seed)
{
}

Peer::~Peer()
{
    shutDown();
}

Ref<Script> Peer::startScript(const std::string& path, const Ref<Object>& parent)
{
    const auto entry = catalog.scripts.find(path);
    if (entry == catalog.scripts.end()) {
        log.warn("There is no script at the path " + path);
        return nullptr;
    }
    return runScript(path, parent, [this, &main = entry->second](Script& script) { main(*this, script); });
}

Ref<Script> Peer::runScript(const std::string& name, const Ref<Object>& parent, std::function<void(Script&)> main)
{
    auto script = newScript(name, parent);
    // The job holds the script, so the object lives at least until its main function has ended.
    tasks.spawnIn(script->scope, [script, main = std::move(main)] { main(*script); });
    return script;
}

Library& Peer::loadLibrary(std::string_view name)
{
    const auto maker = catalog.libraries.find(name);
    if (maker == catalog.libraries.end())
        throw Error("There is no library named " + std::string(name));
    // The map's nodes don't move, so this reference holds even if the maker loads other libraries.
    // If the maker throws, the slot stays null and the next request tries again.
    auto& library = libraries[maker->first];
    if (!library)
        library = maker->second(*this);
    return *library;
}

std::string Peer::newGuid()
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::mt19937_64 random(randomState);
    std::string guid = "XXXXXXXX-XXXX-4XXX-8XXX-XXXXXXXXXXXX";
    for (char& character : guid) {
        if (character == 'X')
            character = DIGITS[random() % DIGITS.size()];
    }
    // The next call is seeded from here, so equal seeds give the same GUIDs in the same order.
    randomState = random();
    return guid;
}

void* Peer::requireModule(std::string_view path, const Ref<Object>& folder, const std::function<Ref<void>()>& build)
{
    // A failed build stays known as well: later requests get its error and don't build again.
    if (const auto known = modules.find(path); known != modules.end())
        return known->second->instance.await();

    const std::string name(path);
    // Entered before the build starts, so that a request made meanwhile waits for this build
    // instead of starting a second.
    Module& module = *modules.emplace(name, std::make_unique<Module>()).first->second;
    const auto instance = module.instance;
    const auto script = newScript(name, folder);
    // The module outlives its build, since shutting down unwinds every task before it frees the modules.
    const auto buildAndAnnounce = [this, name, script, instance, build, &module] {
        try {
            // Set before `resolve`, which may resume the requesters at once.
            module.built = script->keepResultOf(build);
            instance.resolve(module.built);
        } catch (const std::exception&) {
            // Not from here: the requesters may wait, which nothing may do while an exception is being handled.
            Task::outside([&] { tasks.spawn([=] { instance.fail("The module " + name + " failed to load"); }); });
            // Passed on so that the task reports the cause under the module's name.
            throw;
        }
    };
    // Runs at once up to the build's first wait. If the build ends without one, `await` returns
    // without suspending.
    std::make_shared<Task>(script->scope, buildAndAnnounce)->resume();
    return instance.await();
}

void* Peer::builtModule(std::string_view path) const
{
    const auto known = modules.find(path);
    return known == modules.end() ? nullptr : known->second->built;
}

void Peer::shutDown()
{
    tasks.shutDown();
    const auto ended = std::exchange(scripts, {});
    // Newest first, as later scripts may refer to the state of earlier ones.
    for (auto script = ended.rbegin(); script != ended.rend(); ++script)
        (*script)->releaseState();
    modules.clear();
    libraries.clear();
}

Ref<Script> Peer::newScript(const std::string& name, const Ref<Object>& parent)
{
    auto script = scripts.emplace_back(Create<Script>({prop::Name = name}));
    script->scope = tasks.newScope(name);
    script->scope->profiler = services.find<ScriptProfiler>();
    // A weak reference, since the script already owns its scope.
    script->scope->script = script;
    script->Parent = parent;
    return script;
}

} // namespace quelmar
