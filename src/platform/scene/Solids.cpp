/*
 * Measures, turns and copies parts and whole models, and finds parts by box. Box sizes come from
 * projecting a part's turned edges onto the axes in use; regionOf() does so in the frame of a
 * model's first part, and resetOrientation() builds on that frame. PartQuery gathers its
 * candidates once and then tests them against each box.
 */
#include "platform/scene/Solids.h"

#include "platform/scene/Content.h"
#include "platform/scene/Terrain.h"

#include <cmath>

namespace quelmar {
namespace {

Bounds boundsAround(const Pose& at, const Vec3& size)
{
    // These are full extents, which around() halves. A 4 by 1 by 2 part after one quarter turn
    // reaches 2 along X, 1 along Y and 4 along Z.
    const Vec3 reach = absolute(at.Right) * size.X + absolute(at.Up) * size.Y + absolute(at.Back) * size.Z;
    return Bounds::around(at.Position, reach);
}

// The rotation that takes the world's axes back from those of the frame.
Pose undoing(const Pose& frame)
{
    return {{}, toOwnAxes(frame, UNIT_AXES[0]), toOwnAxes(frame, UNIT_AXES[1]), toOwnAxes(frame, UNIT_AXES[2])};
}

} // namespace

Vec3 absolute(const Vec3& v)
{
    return {std::abs(v.X), std::abs(v.Y), std::abs(v.Z)};
}

Pose quarterTurns(int count)
{
    constexpr std::array<Vec3, 4> RIGHTS{{{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}}};
    // The unsigned cast makes negative counts wrap correctly, since 4 divides 2^32: -1 picks entry
    // 3.
    const Vec3 right = RIGHTS[static_cast<unsigned>(count) % RIGHTS.size()];
    return {{}, right, UNIT_AXES[1], cross(right, UNIT_AXES[1])};
}

Vec3 normalOf(Face face)
{
    constexpr std::array<Vec3, 6> NORMALS{{{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}}};
    return NORMALS[static_cast<std::size_t>(face)];
}

Face faceTowards(const Vec3& direction)
{
    const Vec3 size = absolute(direction);
    // Strict comparisons send ties to the later axis: {1, 1, 0} gives Top, and a zero vector ends
    // at Front.
    if (size.X > size.Y && size.X > size.Z)
        return direction.X > 0 ? Face::Right : Face::Left;
    if (size.Y > size.Z)
        return direction.Y > 0 ? Face::Top : Face::Bottom;
    return direction.Z > 0 ? Face::Back : Face::Front;
}

Region regionOf(const Ref<Object>& solid)
{
    if (const auto part = as<Part>(solid))
        return {part->Placement, part->Size};
    const auto parts = treeOf<Part>(solid);
    if (parts.empty())
        return {};

    Pose frame = parts.front()->Placement;
    const Pose unturn = undoing(frame);
    const auto ownBounds = [&](const Part& part) { return boundsAround(unturn * part.Placement, part.Size); };
    Bounds whole = ownBounds(*parts.front());
    for (const auto& part : parts)
        whole = whole.joinedWith(ownBounds(*part));
    // The rotation in unturn has no position, so this centre is measured from the world's origin.
    // Turning it is enough; adding the frame's old position would count that twice.
    frame.Position = frame.turn(whole.center());
    return {frame, whole.size()};
}

Bounds boundsOf(const Part& part)
{
    return boundsAround(part.Placement, part.Size);
}

void transform(const Ref<Object>& solid, const Pose& motion)
{
    for (const auto& part : treeOf<Part>(solid))
        part->Placement = motion * part->Placement;
}

void resetOrientation(const Ref<Object>& solid)
{
    const Pose frame = regionOf(solid).Placement;
    // Applied from right to left: the centre moves to the origin, the rotation is undone, and the
    // centre moves back to where it was.
    transform(solid, Pose{frame.Position} * undoing(frame) * Pose{-frame.Position});
}

Ref<Object> cloneSolid(const Ref<Object>& solid)
{
    auto copy = solid->cloneObject();
    const auto originals = treeOf<Part>(solid);
    const auto copies = treeOf<Part>(copy);
    // Pairs originals with copies by index, which relies on both trees being listed in the same
    // order. A joint whose other part is not among the originals is left as it is.
    for (const auto& joint : treeOf<Joint>(copy)) {
        if (const auto held = std::ranges::find(originals, joint->Other.get()); held != originals.end())
            joint->Other = copies[static_cast<std::size_t>(held - originals.begin())];
    }
    return copy;
}

PartQuery::PartQuery(const Object& workspace, const Ref<Object>& ignored)
{
    for (const auto& object : workspace.descendants()) {
        auto part = as<Part>(object);
        if (part && !as<Terrain>(part) && !(ignored && isWithin(*part, *ignored)))
            parts.push_back(std::move(part));
    }
}

std::vector<Ref<Part>> PartQuery::inBox(const Bounds& box) const
{
    std::vector<Ref<Part>> found;
    for (const auto& part : parts) {
        // Placements are read anew on each call, and whole bounds are compared, so a turned part
        // may be found though only its bounds reach the box.
        if (found.size() < LIMIT && boundsOf(*part).overlaps(box))
            found.push_back(part);
    }
    return found;
}

} // namespace quelmar
