// Where a ghost goes when the pointer rests on a part, on stamped content, on terrain or on the ground plane.
#pragma once

#include "Libraries/QmrStamper/Geometry.h"
#include "platform/scene/Terrain.h"
#include "platform/scene/ToolMouse.h"

namespace quelmar::stamper {

// What the pointer is on, and where it looks from.
struct Aim : ToolMouse::Pick {
    Vec3 eye;
};

struct Placement {
    Pose frame;
    AlignedDirection direction; // of the face on which the ghost rests
};

// The cell in which the line from the eye to the point crosses the plane y = 0.
std::optional<Cell> PlaneIntersection(const Vec3& eye, const Vec3& point);

// The filled cell under the pointer, else the cell of the ground plane.
std::optional<Cell> GetTerrainForMouse(const Terrain& terrain, const Aim& aim);

// The ghost's box against the face under the pointer, in whole grid steps from a corner of that face.
// Nothing when the pointer is over the sky.
std::optional<Placement> findConfigAtMouseTarget(const Terrain& terrain, const Aim& aim, const Ref<Object>& ghost);

} // namespace quelmar::stamper
