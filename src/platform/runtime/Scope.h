// What one script owns: its tasks and its connections, which end with it.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_set>

namespace quelmar {

class Object;
class ScriptProfiler;
class Slot;
class Task;
class Tasks;

class Scope : public std::enable_shared_from_this<Scope> {
public:
    Scope(Tasks& tasks, std::string name) : tasks(tasks), name(std::move(name)) {}

    void end();
    bool hasEnded() const { return ended; }

    // The first half of `end`: nothing of the script runs any more, but its waiting tasks still stand.
    void silence();

    Tasks& tasks;
    const std::string name;
    ScriptProfiler* profiler = nullptr;
    std::weak_ptr<Object> script; // the script's object in the tree; empty for the engine's own code

private:
    friend class Slot;
    friend class Task;

    std::unordered_set<Slot*> slots;
    std::list<std::shared_ptr<Task>> waiting;
    bool ended = false;
};

} // namespace quelmar
