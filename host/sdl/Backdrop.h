// What lies behind the interface: sky, ground and flat-shaded boxes.
#pragma once

#include "platform/scene/Space.h"
#include "sdl/Bitmap.h"

namespace quelmar::host {

// All that the backdrop's picture depends on, so that an equal scene need not be drawn again.
struct Scene {
    // What is left of a box: the back of its top, the front left corner of it, or all but the back right corner.
    enum class Form { Block, Wedge, Corner, InverseCorner };

    struct Box {
        Pose placement; // of its centre
        Vec3 size;
        Color color;
        double opacity = 1;
        Form form = Form::Block;

        friend bool operator==(const Box&, const Box&) = default;
    };

    Vec2 size; // of the picture
    Pose camera;
    double fieldOfView = 0; // degrees from bottom to top
    std::vector<Box> boxes;

    friend bool operator==(const Scene&, const Scene&) = default;
};

struct LitFace {
    std::vector<Vec3> corners; // anticlockwise from outside
    Vec3 normal;
    Color color;
};

std::vector<LitFace> facesOf(const Scene::Box& box);

// The ground lies at height 0 and hides nothing.
Bitmap drawBackdrop(const Scene& scene);

} // namespace quelmar::host
