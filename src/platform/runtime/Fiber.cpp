/*
 * Runs jobs one after another on a separate stack, using Boost.Context. `assign` stores a job,
 * `enter` switches to it, and `leave` switches back, from within a job or after it. Each switch is
 * also reported to the address sanitizer where that is built in.
 */
#include "platform/runtime/Fiber.h"

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace quelmar {
namespace {

constexpr std::size_t STACK_BYTES = std::size_t{512} * 1024; // reserved; pages are committed as they are touched

// What the address sanitizer must be told around a switch of stacks; nothing in other builds.
struct StackRange {
    const void* bottom = nullptr;
    std::size_t size = 0;

#ifdef __SANITIZE_ADDRESS__
    void departTo(void** ownFrames) const
    {
        __sanitizer_start_switch_fiber(ownFrames, bottom, size);
    }
    void arriveFrom(void* ownFrames)
    {
        __sanitizer_finish_switch_fiber(ownFrames, &bottom, &size);
    }
    void forget() const
    {
        __asan_unpoison_memory_region(bottom, size);
    }
#else
    void departTo(void**) const {}
    void arriveFrom(void*) {}
    void forget() const {}
#endif
};

} // namespace

struct Fiber::Context {
    boost::context::fiber inside;
    boost::context::fiber outside;
    StackRange insideStack;
    StackRange outsideStack;
    std::function<void()> job;
};

Fiber::Fiber() : context(std::make_unique<Context>())
{
    boost::context::protected_fixedsize_stack allocator(STACK_BYTES);
    const auto stack = allocator.allocate();
    // Boost hands out the top of the stack, which grows downwards, while the sanitizer wants the
    // lowest address.
    context->insideStack = {static_cast<char*>(stack.sp) - stack.size, stack.size};

    const auto runJobs = [this](boost::context::fiber&& caller) {
        context->outsideStack.arriveFrom(nullptr);
        context->outside = std::move(caller);
        while (context->job) {
            // Taken out before it runs, so that a later `enter` without a new job ends the loop.
            std::exchange(context->job, nullptr)();
            leave();
        }
        // Null tells the sanitizer that this stack is left for good.
        context->outsideStack.departTo(nullptr);
        return std::move(context->outside);
    };
    context->inside = {std::allocator_arg, boost::context::preallocated(stack.sp, stack.size, stack), allocator,
                       runJobs};
}

Fiber::~Fiber()
{
    // Requires that no job is suspended halfway, as entering would continue that job.
    enter(); // with no job assigned the loop ends, which frees the stack
    context->insideStack.forget();
}

void Fiber::assign(std::function<void()> job)
{
    context->job = std::move(job);
}

void Fiber::enter()
{
    void* ownFrames = nullptr;
    context->insideStack.departTo(&ownFrames);
    // Resuming uses up the handle and returns one for the place where the other side stopped, so
    // it is stored anew each time.
    context->inside = std::move(context->inside).resume();
    StackRange().arriveFrom(ownFrames);
}

void Fiber::leave()
{
    void* ownFrames = nullptr;
    context->outsideStack.departTo(&ownFrames);
    context->outside = std::move(context->outside).resume();
    // The next `enter` may come from another stack, so its range is recorded on each arrival.
    context->outsideStack.arriveFrom(ownFrames);
}

} // namespace quelmar
