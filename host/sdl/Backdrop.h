// What lies behind the interface: sky, ground and flat-shaded boxes.
#pragma once

#include "platform/scene/Space.h"
#include "sdl/Bitmap.h"

namespace quelmar::host {

// All that the backdrop's picture depends on, so that an equal scene need not be drawn again.
struct Scene {
    struct Box {
        Pose placement; // of its centre
        Vec3 size;
        Color color;
        double opacity = 1;

        friend bool operator==(const Box&, const Box&) = default;
    };

    Vec2 size; // of the picture
    Pose camera;
    double fieldOfView = 0; // degrees from bottom to top
    std::vector<Box> boxes;

    friend bool operator==(const Scene&, const Scene&) = default;
};

// The ground lies at height 0 and hides nothing.
Bitmap drawBackdrop(const Scene& scene);

} // namespace quelmar::host
