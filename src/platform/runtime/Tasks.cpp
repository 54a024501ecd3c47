/*
 * Runs each job on a fiber, all on one thread, with a clock that moves only in `advance`. A task
 * gives up control in `suspend` and continues when something calls `resume`: the sleeping queue,
 * an event or the end of its scope. In the last case `suspend` throws, which unwinds the task's
 * stack.
 */
#include "platform/runtime/Tasks.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Fiber.h"
#include "platform/runtime/Scope.h"
#include "platform/services/ScriptProfiler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quelmar {
namespace {

constexpr std::size_t MAX_IDLE_FIBERS = 128;
constexpr int MAX_NESTING = 200;      // tasks started from within each other, as by an event that fires itself
constexpr Seconds LONGEST_WAIT = 1e9; // keeps the clock's integer from overflowing

// Thrown inside a task to unwind it. No std::exception, so that protected calls let it through.
struct Cancellation {};

thread_local Task* runningTask = nullptr;

// Resumes can nest, so the earlier task is put back on destruction, even when an exception passes.
class RunningAs {
public:
    explicit RunningAs(Task* task) : before(std::exchange(runningTask, task)) {}
    RunningAs(const RunningAs&) = delete;
    ~RunningAs() { runningTask = before; }

private:
    Task* before;
};

Seconds toSeconds(std::chrono::nanoseconds time)
{
    return std::chrono::duration<Seconds>(time).count();
}

} // namespace

Task* Task::running()
{
    return runningTask;
}

Task& Task::current()
{
    if (!runningTask)
        throw Error("Only a task can wait");
    return *runningTask;
}

void Task::outside(const Job& job)
{
    const RunningAs engine(nullptr);
    job();
}

Task::Task(std::shared_ptr<Scope> scope, Job job) : owner(std::move(scope)), job(std::move(job)) {}

Task::~Task() = default;

void Task::suspend()
{
    // A task that tries to wait in an ended scope is unwound at once, as nobody would wake it.
    if (!owner->hasEnded()) {
        const auto entry = owner->waiting.insert(owner->waiting.end(), shared_from_this());
        state = State::Waiting;
        // Control goes back to `resume`, behind its `enter`; the next line runs only when the task
        // is resumed. The entry must be erased before the throw, because `Scope::end` loops until
        // the list is empty.
        fiber->leave();
        owner->waiting.erase(entry);
    }
    if (owner->hasEnded())
        throw Cancellation();
}

void Task::resume()
{
    // A new task of an ended scope never starts, but a waiting one must still get through to
    // unwind.
    if (state == State::Running || state == State::Done || (state == State::New && owner->hasEnded()))
        return;

    // The queue or list that held the task may let go of it while it runs.
    const auto keepAlive = shared_from_this();
    Tasks& tasks = owner->tasks;
    if (state == State::New) {
        // Only new tasks are refused, so waiting ones can always be unwound. With 200 resumes
        // under way, the next new task raises the error.
        if (tasks.nesting >= MAX_NESTING)
            throw Error("Events and tasks are nested too deeply");
        fiber = tasks.takeFiber();
        fiber->assign([this] { runJob(); });
    }

    const RunningAs self(this);
    state = State::Running;
    ++tasks.nesting;
    if (owner->profiler)
        owner->profiler->enterScript(owner->name);
    fiber->enter();
    if (owner->profiler)
        owner->profiler->leaveScript();
    --tasks.nesting;
    // A waiting task keeps its fiber, which holds its stack.
    if (state == State::Done)
        tasks.giveBack(std::move(fiber));
}

void Task::runJob()
{
    std::string failure;
    try {
        job();
    } catch (const Cancellation&) {
        // The script has ended; that is no failure.
    } catch (const std::exception& error) {
        failure = owner->name + ": " + error.what();
    }
    // Reported after the catch block, so that the handler doesn't run while an exception is being
    // handled.
    if (!failure.empty())
        owner->tasks.onError(failure);
    // Frees what the job captured now, not when the last reference to the task goes.
    job = nullptr;
    state = State::Done;
}

Tasks::Tasks(Peer& peer, std::chrono::seconds epoch, ErrorHandler onError)
    : peer(peer), epoch(epoch), onError(std::move(onError)), engineScope(newScope("Engine"))
{
}

Tasks::~Tasks()
{
    shutDown();
}

void Tasks::spawn(Job job)
{
    spawnIn(callerScope(), std::move(job));
}

void Tasks::spawnIn(std::shared_ptr<Scope> scope, Job job)
{
    spawned.push_back(std::make_shared<Task>(std::move(scope), std::move(job)));
}

void Tasks::start(Job job)
{
    std::make_shared<Task>(callerScope(), std::move(job))->resume();
}

void Tasks::delay(Seconds duration, Job job)
{
    wakeAfter(duration, std::make_shared<Task>(callerScope(), std::move(job)));
}

Seconds Tasks::wait(Seconds duration)
{
    Task& task = Task::current();
    const auto began = clock;
    wakeAfter(duration, task.shared_from_this());
    task.suspend();
    // The clock moves in whole steps, so the result can exceed the request: with steps of 16 ms, a
    // wait of 20 ms returns 0.032.
    return toSeconds(clock - began);
}

Seconds Tasks::now() const
{
    return static_cast<Seconds>(epoch.count()) + toSeconds(clock);
}

void Tasks::advance(std::chrono::nanoseconds elapsed)
{
    runSpawned();
    clock += elapsed;
    while (!sleeping.empty() && sleeping.begin()->first <= clock) {
        // Taken out before it resumes, since the task may add entries to the queue.
        sleeping.extract(sleeping.begin()).mapped()->resume();
        runSpawned();
    }
}

void Tasks::runSpawned()
{
    while (!spawned.empty()) {
        // Jobs spawned by this task join the end of the queue and still run in this loop.
        const auto task = std::move(spawned.front());
        spawned.pop_front();
        task->resume();
    }
}

std::shared_ptr<Scope> Tasks::newScope(std::string name)
{
    // A count of 1 means that only this list still holds the ended scope.
    std::erase_if(scopes, [](const auto& scope) { return scope->hasEnded() && scope.use_count() == 1; });
    return scopes.emplace_back(std::make_shared<Scope>(*this, std::move(name)));
}

void Tasks::shutDown()
{
    const auto ending = std::exchange(scopes, {});
    // Silences every scope before unwinding any, so that one script's cleanup can't set off
    // another's handlers.
    for (const auto& scope : ending)
        scope->silence();
    for (auto scope = ending.rbegin(); scope != ending.rend(); ++scope)
        (*scope)->end();
    std::exchange(spawned, {}).clear();
    std::exchange(sleeping, {}).clear();
}

std::shared_ptr<Scope> Tasks::callerScope() const
{
    // A task that belongs to another `Tasks` doesn't lend its scope; the job then goes to the
    // engine's.
    const bool ours = runningTask && &runningTask->scope().tasks == this;
    return ours ? runningTask->scope().shared_from_this() : engineScope;
}

void Tasks::wakeAfter(Seconds duration, std::shared_ptr<Task> task)
{
    using namespace std::chrono;
    // Negative durations and NaN become 0. The upper bound is 1e18 ns, below the 64-bit limit of
    // about 9.2e18.
    const Seconds bounded = duration > 0 ? std::min(duration, LONGEST_WAIT) : 0;
    // At least 1 ns, so that a task waiting for 0 is due after the current clock; otherwise the
    // loop in `advance` would wake it again and again.
    const auto pause = std::max(round<nanoseconds>(std::chrono::duration<Seconds>(bounded)), nanoseconds(1));
    sleeping.emplace(clock + pause, std::move(task));
}

std::unique_ptr<Fiber> Tasks::takeFiber()
{
    if (idleFibers.empty())
        return std::make_unique<Fiber>();
    auto fiber = std::move(idleFibers.back());
    idleFibers.pop_back();
    return fiber;
}

void Tasks::giveBack(std::unique_ptr<Fiber> fiber)
{
    if (idleFibers.size() < MAX_IDLE_FIBERS)
        idleFibers.push_back(std::move(fiber));
}

} // namespace quelmar
