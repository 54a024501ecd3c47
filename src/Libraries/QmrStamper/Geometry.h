// The stamper's boxes, faces and directions. An "object" here is a part, a model or a tool.
#pragma once

#include "platform/scene/Solids.h"

namespace quelmar::stamper {

inline constexpr double GRID = 4; // studs

enum class AlignedDirection { PlusX, PlusY, PlusZ, MinusX, MinusY, MinusZ };

// X or Y only when it is strictly the largest; every tie goes to Z.
AlignedDirection getClosestAlignedWorldDirection(const Vec3& direction);

// In the object's own frame, widened to the grid when it has a "Justification".
Bounds getBoundingBox2(const Ref<Object>& object);

// Exact for quarter turns only. The terrain's box is empty.
Bounds getBoundingBoxInWorldCoordinates(const Ref<Object>& object);

// Whether the box lies inside the region part's, whose rotation does not count. No region allows everything.
bool liesInRegion(const Bounds& box, const Ref<Part>& region);

// The face by which the ray enters the object's box, or would if the box were wide enough: 1 to 3 for the axes
// X to Z, with the sign of the side. 0 for no object.
int modelTargetSurface(const Ref<Object>& object, const Vec3& rayStart, const Vec3& rayEnd);

// The outward direction of a face code other than 0.
Vec3 normalOfFaceCode(int code);

// A direction in a plane, turned onto its main axis or onto the diagonal, whichever is nearer. Keeps the length.
std::pair<double, double> truncateToCircleEighth(double bigValue, double littleValue);

// Moves the object's centre to the frame, which has the object's own orientation.
void positionPartsAtCFrame3(const Pose& frame, const Ref<Object>& object);

// About the vertical through the object's centre.
void modelRotate(const Ref<Object>& object, int turns);

} // namespace quelmar::stamper
