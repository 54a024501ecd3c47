// The running size and position tweens of one client.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/gui/Motion.h"
#include "platform/tree/Property.h"

namespace quelmar {

class Tweens {
public:
    explicit Tweens(Tasks& tasks);

    // `channel` is a property of `object`. False when a running tween refused this one.
    bool start(Ref<Object> object, Property<Dim2>& channel, const Dim2& target, const Motion& motion, Job onDone);
    void step();

private:
    struct Tween {
        Ref<Object> object;
        Property<Dim2>* channel = nullptr;
        Dim2 from;
        Dim2 to;
        Motion motion;
        Seconds began = 0;
        Event<> done;
        bool isRunning = true;
    };

    void advance(Tween& tween);

    Tasks& tasks;
    std::vector<Ref<Tween>> tweens;
};

} // namespace quelmar
