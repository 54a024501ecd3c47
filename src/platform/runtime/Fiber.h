// A stack of its own that runs one job after another and can be left in the middle of a job.
#pragma once

#include <functional>
#include <memory>

namespace quelmar {

class Fiber {
public:
    Fiber();
    ~Fiber(); // only between jobs

    // Sets what the next `enter` starts. The job must not throw.
    void assign(std::function<void()> job);

    // Runs the fiber until its job ends or calls `leave`.
    void enter();

    // Called by the job: returns to whoever entered last.
    void leave();

private:
    struct Context;
    std::unique_ptr<Context> context;
};

} // namespace quelmar
