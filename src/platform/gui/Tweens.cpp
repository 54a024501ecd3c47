/*
 * Moves Dim2 properties to a target over time, with at most one running tween for each property.
 * Starting one is refused or stops its predecessor and goes on from the current value; step
 * advances what runs, then drops what has ended.
 */
#include "platform/gui/Tweens.h"

#include "platform/tree/Object.h"

namespace quelmar {
namespace {

constexpr Seconds CLOCK_SLACK = 1e-6; // the clock's fractions are coarse this far from the epoch

} // namespace

Tweens::Tweens(Tasks& tasks) : tasks(tasks) {}

bool Tweens::start(Ref<Object> object, Property<Dim2>& channel, const Dim2& target, const Motion& motion, Job onDone)
{
    if (object->isDestroyed())
        return false;
    for (const auto& running : tweens) {
        if (!running->isRunning || running->channel != &channel)
            continue;
        if (motion.ifRunning == IfRunning::Refuse)
            return false;
        // A replaced tween never fires its done event.
        running->isRunning = false;
    }

    // Negated so that a NaN duration also takes effect at once.
    if (!(motion.duration > 0)) {
        channel = target;
        if (onDone)
            tasks.spawn(std::move(onDone));
        return true;
    }

    const Ref<Tween> tween(new Tween{std::move(object), &channel, channel, target, motion, tasks.now()});
    if (onDone)
        tween->done.connect(std::move(onDone));
    tweens.push_back(tween);
    return true;
}

void Tweens::step()
{
    // Walks a copy, since a done handler may start tweens and so change the list.
    for (const auto& tween : std::vector(tweens)) {
        if (tween->object->isDestroyed())
            tween->isRunning = false;
        if (tween->isRunning)
            advance(*tween);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->isRunning; });
}

void Tweens::advance(Tween& tween)
{
    const Seconds elapsed = tasks.now() - tween.began;
    if (elapsed + CLOCK_SLACK < tween.motion.duration) {
        const double share = eased(tween.motion.curve, tween.motion.ease, elapsed / tween.motion.duration);
        *tween.channel = tween.from + (tween.to - tween.from) * share;
        return;
    }
    // Cleared before the event fires, so that a handler can start the next tween on this property
    // without being refused.
    tween.isRunning = false;
    *tween.channel = tween.to;
    tween.done.fire();
}

} // namespace quelmar
