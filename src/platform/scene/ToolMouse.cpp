/*
 * Finds the first thing a tool's ray meets. `aim` stores the ray with a unit direction, so that
 * distances along it are studs; `pick` then intersects it with the terrain's cells and with each
 * part's box, and keeps the nearest contact. Both `enter` functions measure from the ray's origin,
 * which makes their distances comparable.
 */
#include "platform/scene/ToolMouse.h"

#include "platform/scene/Solids.h"
#include "platform/scene/Terrain.h"

#include <cmath>

namespace quelmar {
namespace {

struct Contact {
    double distance = 0;
    Face face = Face::Right;
};

// Where the ray enters the box within its reach; a ray that starts inside does not.
std::optional<Contact> enter(const Region& box, const Vec3& origin, const Vec3& direction)
{
    const Vec3 start = box.Placement.toLocal(origin);
    const Vec3 slope = toOwnAxes(box.Placement, direction);
    std::optional<Contact> entry;
    double exit = ToolMouse::REACH;
    for (const Vec3& axis : UNIT_AXES) {
        const double half = dot(box.Size, axis) / 2;
        const double from = dot(start, axis);
        const double speed = dot(slope, axis);
        // Parallel to this pair of faces, the ray either misses the box or is not limited by them;
        // dividing by the speed would be meaningless.
        if (speed == 0) {
            if (std::abs(from) > half)
                return std::nullopt;
            continue;
        }
        // The ray is inside the box between its last entry and its first exit over the axes. For a
        // box of size 2 at the origin, a ray from z = 5 along -Z enters at 4 and leaves at 6. From
        // inside, the entry distances are negative and give no contact.
        const double nearSide = std::copysign(half, -speed);
        if (const double distance = (nearSide - from) / speed; distance >= (entry ? entry->distance : 0))
            entry = {distance, faceTowards(axis * -speed)};
        exit = std::min(exit, (-nearSide - from) / speed);
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

// Walks the ray from cell to cell, so that the cost does not grow with the terrain.
std::optional<Contact> enter(const Terrain& terrain, const Vec3& origin, const Vec3& direction)
{
    for (Cell cell = Terrain::cellAt(origin);;) {
        const Vec3 toCenter = Terrain::centerOf(cell) - origin;
        double nearest = ToolMouse::REACH;
        Vec3 step;
        for (const Vec3& axis : UNIT_AXES) {
            const double speed = dot(direction, axis);
            if (speed == 0)
                continue;
            // Distance to the border ahead on this axis: from x = 1 in cell 0, heading +X, it is
            // (1 + 2) / 1 = 3, which is x = 4.
            const double distance = (dot(toCenter, axis) + std::copysign(CELL_STUDS / 2, speed)) / speed;
            if (distance >= 0 && distance < nearest) {
                nearest = distance;
                step = axis * std::copysign(1, speed);
            }
        }
        // No border lies within reach, or the direction is zero. This is what ends the walk over
        // empty cells.
        if (step == Vec3())
            return std::nullopt;
        cell = cell + Cell{static_cast<int>(step.X), static_cast<int>(step.Y), static_cast<int>(step.Z)};
        // Tested only after a step, so a ray that starts in a filled cell leaves it without a
        // contact.
        if (terrain.isFilled(cell))
            return Contact{nearest, faceTowards(-step)};
    }
}

} // namespace

void ToolMouse::aim(const Vec3& from, const Vec3& along)
{
    origin = from;
    direction = along.unit();
}

ToolMouse::Pick ToolMouse::pick(const Object& workspace) const
{
    Contact nearest{REACH};
    Ref<Part> target;
    const auto consider = [&](const Ref<Part>& part, const std::optional<Contact>& contact) {
        // Strictly nearer, so the terrain, considered first, wins a tie with a part.
        if (contact && contact->distance < nearest.distance) {
            nearest = *contact;
            target = part;
        }
    };

    if (const auto terrain = Terrain::of(workspace))
        consider(terrain, enter(*terrain, origin, direction));
    const PartQuery parts(workspace, TargetFilter.get());
    for (const auto& part : parts.all())
        consider(part, enter(regionOf(part), origin, direction));
    return {origin + direction * nearest.distance, target, nearest.face};
}

} // namespace quelmar
