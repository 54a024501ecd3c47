// Cooperative tasks on one thread, and the clock that wakes them.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelmar {

using Seconds = double;
using Job = std::function<void()>;

class Fiber;
class Peer;
class Scope;
class Tasks;

// One run of a job on a stack of its own. Only the building blocks of waiting touch this class.
class Task : public std::enable_shared_from_this<Task> {
public:
    // The task in which the caller runs; null in the engine's own code. This is the one piece of ambient state:
    // it lets a new connection find the script that owns it, and a new GUI object the client that measures its text.
    static Task* running();

    // As `running`, but raises an error outside a task.
    static Task& current();

    // Runs the job as the engine's own code, whichever task is running.
    static void outside(const Job& job);

    Task(std::shared_ptr<Scope> scope, Job job);
    ~Task();

    Scope& scope() const { return *owner; }

    // Called by the task itself. Returns after `resume`, or unwinds the task when its scope has ended.
    void suspend();
    void resume();

private:
    enum class State { New, Running, Waiting, Done };

    void runJob();

    std::shared_ptr<Scope> owner;
    Job job;
    std::unique_ptr<Fiber> fiber;
    State state = State::New;
};

class Tasks {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    // `epoch` is the local time at the start, in seconds since the epoch.
    Tasks(Peer& peer, std::chrono::seconds epoch, ErrorHandler onError);
    ~Tasks();

    // Starts the job after the caller yields and before the frame is drawn; first in, first out.
    void spawn(Job job);

    // Starts the job at once and returns at its first wait.
    void start(Job job);

    // Starts the job once the time has passed. It takes no stack until then.
    void delay(Seconds duration, Job job);

    // Suspends the running task for at least the duration and at least one frame. Returns the time that passed.
    Seconds wait(Seconds duration = 0);

    // Local seconds since the epoch.
    Seconds now() const;

    // Moves the clock on and runs what is due.
    void advance(std::chrono::nanoseconds elapsed);
    void runSpawned();

    std::shared_ptr<Scope> newScope(std::string name);
    void spawnIn(std::shared_ptr<Scope> scope, Job job);

    // Drops every connection, then unwinds every waiting task. Not to be called from one of these tasks.
    void shutDown();

    Peer& peer;

private:
    friend class Task;

    std::shared_ptr<Scope> callerScope() const;
    void wakeAfter(Seconds duration, std::shared_ptr<Task> task);
    std::unique_ptr<Fiber> takeFiber();
    void giveBack(std::unique_ptr<Fiber> fiber);

    std::chrono::seconds epoch;
    std::chrono::nanoseconds clock{};
    ErrorHandler onError;
    std::vector<std::shared_ptr<Scope>> scopes;
    std::shared_ptr<Scope> engineScope;
    std::deque<std::shared_ptr<Task>> spawned;
    std::multimap<std::chrono::nanoseconds, std::shared_ptr<Task>> sleeping;
    std::vector<std::unique_ptr<Fiber>> idleFibers;
    int nesting = 0;
};

} // namespace quelmar
