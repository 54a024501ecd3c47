// A tween of any number property, written once a rendered frame.
#pragma once

#include "platform/Platform.h"

namespace quelmar {

// The value after `elapsed` of `duration` seconds, on the way from `start` to `start + change`.
using Easing = double (*)(Seconds elapsed, double start, double change, Seconds duration);

Easing GetEaseLinear();
Easing GetEaseOutQuad();
Easing GetEaseInOutQuad();

// Two tweens of one property do not stop each other; on each frame the later one wins.
class PropertyTweener {
public:
    double GetFinal() const { return finalValue; }
    double GetPercentComplete() const { return percentComplete; } // from 0 to 1
    bool IsFinished() const { return finished; }

    // Jumps to the end and runs the callback, also after `Cancel`; once at most.
    void Finish();

    // Stops where it is, without the callback.
    void Cancel() { Cancelled = true; }

    Seconds StartTime = 0;
    Seconds EndTime = 0;
    bool Cancelled = false;

private:
    friend Ref<PropertyTweener> TweenProperty(Client&, Ref<Object>, Property<double>&, double, double, Seconds, Easing,
                                              Job);

    void complete();

    Ref<Object> object;
    Property<double>* property = nullptr;
    double finalValue = 0;
    Job callback;
    double percentComplete = 0;
    bool finished = false;
};

// `property` belongs to `object`. Sets the start value at once; the tween runs on whether or not its handle is kept.
Ref<PropertyTweener> TweenProperty(Client& client, Ref<Object> object, Property<double>& property, double start,
                                   double end, Seconds duration, Easing easing, Job callback = {});

} // namespace quelmar
