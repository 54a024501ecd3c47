/*
 * Moves a number property from a start to an end value over time. TweenProperty writes the first
 * value and spawns a task that shares ownership of the tween and writes once per rendered frame.
 * That task ends by completing the tween, unless Cancel or Finish has stopped it before.
 */
#include "Modules/Settings/Utility/PropertyTweener.h"

namespace quelmar {
namespace {

template <Curve curve, Ease ease>
double easing(Seconds elapsed, double start, double change, Seconds duration)
{
    // Testing for the end first also keeps a duration of 0 from being divided by. Halfway from 10
    // with a change of 20, the linear curve gives 20.
    return start + change * (elapsed >= duration ? 1 : eased(curve, ease, elapsed / duration));
}

} // namespace

Easing GetEaseLinear()
{
    return easing<Curve::Linear, Ease::In>;
}

Easing GetEaseOutQuad()
{
    return easing<Curve::Quad, Ease::Out>;
}

Easing GetEaseInOutQuad()
{
    return easing<Curve::Quad, Ease::InOut>;
}

void PropertyTweener::Finish()
{
    if (finished)
        return;
    // Stops the task's loop, which would otherwise write again and complete a second time.
    Cancelled = true;
    complete();
}

void PropertyTweener::complete()
{
    finished = true;
    percentComplete = 1;
    *property = finalValue;
    // The callback is taken out before it runs, so it can run once at most and what it holds is
    // released afterwards.
    if (const Job once = std::exchange(callback, nullptr))
        once();
}

Ref<PropertyTweener> TweenProperty(Client& client, Ref<Object> object, Property<double>& property, double start,
                                   double end, Seconds duration, Easing easing, Job callback)
{
    const auto tween = std::make_shared<PropertyTweener>();
    tween->StartTime = client.tasks.now();
    tween->EndTime = tween->StartTime + duration;
    // Keeps the owner of the property alive, as the tween itself has just a plain pointer to the
    // property.
    tween->object = std::move(object);
    tween->property = &property;
    tween->finalValue = end;
    tween->callback = std::move(callback);

    property = easing(0, start, end - start, duration);
    client.tasks.spawn([&client, &property, tween, start, end, duration, easing] {
        while (!tween->Cancelled && client.tasks.now() < tween->EndTime) {
            const Seconds elapsed = client.tasks.now() - tween->StartTime;
            tween->percentComplete = std::min(elapsed / duration, 1.0);
            property = easing(elapsed, start, end - start, duration);
            client.RenderStepped.wait();
        }
        if (!tween->Cancelled)
            tween->complete();
    });
    return tween;
}

} // namespace quelmar
