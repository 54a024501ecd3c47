// A client's view into the scene.
#pragma once

#include "platform/scene/Space.h"
#include "platform/tree/Object.h"

namespace quelmar {

enum class CameraType { Following, Scripted };

class Camera : public Class<Camera, Object> {
public:
    static constexpr std::string_view ClassName = "Camera";

    struct Projection {
        Vec2 pixel; // in the window
        double depth = 0;
        double pixelsPerStud = 0;
    };

    Property<Pose> Placement{this, "Placement"};
    Property<Vec3> Focus{this, "Focus"};
    Property<Ref<Object>> Subject{this, "Subject"};
    Property<CameraType> Type{this, "Type"};
    Property<Vec2> ViewportSize{this, "ViewportSize"};     // the whole window
    Property<double> FieldOfView{this, "FieldOfView", 70}; // degrees from bottom to top

    // Nothing for a point that is not in front of the camera.
    std::optional<Projection> project(const Vec3& point) const;

    // The unit direction of the ray from the camera through a window pixel.
    Vec3 directionThrough(Vec2 pixel) const;

private:
    double focalLength() const;
};

} // namespace quelmar
