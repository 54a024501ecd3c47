/*
 * Works out boxes, ray entries and facings for the stamper, and moves or turns whole objects.
 * Nearly all of it starts from the centre, orientation and size that regionOf gives. A ray is
 * brought into the object's own frame before its entry face is sought, and the signed face code
 * that results can be turned back into a direction. Nothing is stored between calls.
 */
#include "Libraries/QmrStamper/Geometry.h"

#include "Libraries/QmrStamper/Tags.h"

#include <limits>

namespace quelmar::stamper {
namespace {

constexpr double GRID_TOLERANCE = 0.01; // studs by which a size may exceed the grid and still count as on it
constexpr double SLOPE_LIMIT = 0.01;    // a ray component below this is parallel to its axis
constexpr double SINE_OF_22_5 = 0.382683432;
constexpr double SINE_OF_45 = 0.707106781;

// What must be added to bring a size to 0.01 above a multiple of 4. A size of 5 gets 3.01 and a
// size of 4 gets 0.01; 4.005 gets 0.005, not another whole cell.
double allowanceFor(double size)
{
    const double tight = size - GRID_TOLERANCE;
    return GRID * std::ceil(tight / GRID) - tight;
}

// The time is a fraction of the ray: 0 at its start, 1 at its end. A ray parallel to the axis
// gives 0, which avoids a division by almost nothing.
double calcRayHitTime(double start, double slope, double plane)
{
    return std::abs(slope) < SLOPE_LIMIT ? 0 : (plane - start) / slope;
}

double withSignOf(double magnitude, double value)
{
    return value < 0 ? -magnitude : magnitude;
}

} // namespace

AlignedDirection getClosestAlignedWorldDirection(const Vec3& direction)
{
    using enum AlignedDirection;
    const double x = std::abs(direction.X);
    const double y = std::abs(direction.Y);
    const double z = std::abs(direction.Z);
    if (x > y && x > z)
        return direction.X > 0 ? PlusX : MinusX;
    if (y > x && y > z)
        return direction.Y > 0 ? PlusY : MinusY;
    return direction.Z > 0 ? PlusZ : MinusZ;
}

Bounds getBoundingBox2(const Ref<Object>& object)
{
    const Vec3 size = regionOf(object).Size;
    const Bounds box = Bounds::around({}, size);
    const auto justification = valueOf(object->findChild("Justification")).as<Vec3>();
    if (!justification)
        return box;
    const Vec3 allowance{allowanceFor(size.X), allowanceFor(size.Y), allowanceFor(size.Z)};
    // A justification of 0 puts the whole allowance on the upper side, 1 halves it and 2 puts it
    // all below. With size 5 and justification 1, the range -2.5 to 2.5 becomes -4.005 to 4.005.
    const Vec3 below = scaled(*justification, allowance) / 2;
    return {box.min - below, box.max + allowance - below};
}

Bounds getBoundingBoxInWorldCoordinates(const Ref<Object>& object)
{
    if (as<Terrain>(object)) {
        constexpr double ENDLESS = std::numeric_limits<double>::infinity();
        return {{ENDLESS, ENDLESS, ENDLESS}, {-ENDLESS, -ENDLESS, -ENDLESS}};
    }
    const auto [frame, size] = regionOf(object);
    // Two opposite corners are enough while the edges stay parallel to the axes. Turned by 45
    // degrees, a square base would come out with no width on one axis.
    return Bounds::between(frame.toWorld(-size / 2), frame.toWorld(size / 2));
}

bool liesInRegion(const Bounds& box, const Ref<Part>& region)
{
    // A model's box is a sum of its parts' places; its rounding must not refuse one that touches the boundary.
    constexpr Vec3 ROUNDING{1e-9, 1e-9, 1e-9};
    return !region || Bounds::around(region->Placement->Position, region->Size).contains(box.shrunkBy(ROUNDING));
}

int modelTargetSurface(const Ref<Object>& object, const Vec3& rayStart, const Vec3& rayEnd)
{
    if (!object)
        return 0;
    const auto [frame, size] = regionOf(object);
    const Vec3 start = frame.toLocal(rayStart);
    const Vec3 slope = frame.toLocal(rayEnd) - start;

    int face = 0;
    double latest = -std::numeric_limits<double>::infinity();
    for (int code = 1; code <= 3; ++code) {
        const Vec3 axis = normalOfFaceCode(code);
        // A ray that runs towards plus enters from the minus side. The box is entered at the last
        // of these three near planes: for a cube of size 4 and a ray from (10, 3, 0) to (-10, 1,
        // 0), X is crossed at 0.4 and Y at 0.5, so the face is 2. Equal times go to the later
        // axis.
        const int side = dot(slope, axis) > 0 ? -1 : 1;
        const double time = calcRayHitTime(dot(start, axis), dot(slope, axis), side * dot(size, axis) / 2);
        if (time >= latest) {
            latest = time;
            face = side * code;
        }
    }
    return face;
}

Vec3 normalOfFaceCode(int code)
{
    return UNIT_AXES.at(static_cast<std::size_t>(std::abs(code) - 1)) * withSignOf(1, code);
}

std::pair<double, double> truncateToCircleEighth(double bigValue, double littleValue)
{
    const double length = std::hypot(bigValue, littleValue);
    // Compares the sine of the angle with that of 22.5 degrees, so the larger component must come
    // first. (10, 3) becomes about (10.44, 0), and (10, 5) about (7.91, 7.91).
    if (std::abs(littleValue) > SINE_OF_22_5 * length)
        return {withSignOf(SINE_OF_45 * length, bigValue), withSignOf(SINE_OF_45 * length, littleValue)};
    return {withSignOf(length, bigValue), 0};
}

void positionPartsAtCFrame3(const Pose& frame, const Ref<Object>& object)
{
    transform(object, {frame.Position - regionOf(object).Placement.Position});
}

void modelRotate(const Ref<Object>& object, int turns)
{
    const Vec3 pivot = regionOf(object).Placement.Position;
    // Read from the right: the centre goes to the origin, the turn happens there, and the centre
    // goes back. Without the outer two, the object would swing around the world's origin.
    transform(object, Pose{pivot} * quarterTurns(turns) * Pose{-pivot});
}

} // namespace quelmar::stamper
