#include "Libraries/QmrStamper/Snapping.h"

#include "Libraries/QmrStamper/Tags.h"

namespace quelmar::stamper {
namespace {

// A box in a frame, which need not be centred on it.
struct FramedBox {
    Pose frame;
    Bounds box;

    // The corner that lies towards these signs of the world's axes, in the frame's own space.
    Vec3 corner(const Vec3& signs) const { return box.center() + scaled(toOwnAxes(frame, signs), box.size() / 2); }
};

// Which corners meet on a face, as signs of the world's axes.
struct Meeting {
    Vec3 targetCorner;
    Vec3 ghostCorner;
    Vec3 freeAxes; // 1 where the ghost may slide; taken as the target's own axes
};

// By aligned direction.
constexpr std::array<Meeting, 6> MEETINGS{{
    {{+1, -1, +1}, {-1, -1, +1}, {0, 1, 1}},
    {{-1, +1, +1}, {-1, -1, +1}, {1, 0, 1}},
    {{-1, -1, +1}, {-1, -1, -1}, {1, 1, 0}},
    {{-1, -1, -1}, {+1, -1, -1}, {0, 1, 1}},
    {{-1, -1, +1}, {-1, +1, +1}, {1, 0, 1}},
    {{+1, -1, -1}, {+1, -1, +1}, {1, 1, 0}},
}};

// A part of stamped content stands for the whole.
Ref<Object> wholeOf(const Ref<Part>& part)
{
    return isStamperContent(part->Parent.get()) ? part->Parent.get() : part;
}

Bounds getTargetPartBoundingBox(const Ref<Part>& part)
{
    return getBoundingBox2(wholeOf(part));
}

Pose getMouseTargetCFrame(const Ref<Part>& part)
{
    const auto whole = wholeOf(part);
    const auto handle = handleOf(whole);
    return handle ? handle->Placement.get() : regionOf(whole).Placement;
}

FramedBox boxOf(const Cell& cell)
{
    return {{Terrain::centerOf(cell)}, Bounds::around({}, CELL_SIZE)};
}

Vec3 towardsZeroOnGrid(const Vec3& v)
{
    return Vec3{std::trunc(v.X / GRID), std::trunc(v.Y / GRID), std::trunc(v.Z / GRID)} * GRID;
}

Placement snap(const Ref<Object>& ghost, const FramedBox& target, const Vec3& hit, const Vec3& normal)
{
    const AlignedDirection direction = getClosestAlignedWorldDirection(normal);
    const Meeting& meeting = MEETINGS[static_cast<std::size_t>(direction)];

    const Vec3 corner = target.corner(meeting.targetCorner);
    const Vec3 slide = scaled(towardsZeroOnGrid(target.frame.toLocal(hit) - corner), meeting.freeAxes);
    const Vec3 touchPoint = target.frame.toWorld(corner + slide);

    FramedBox own{regionOf(ghost).Placement, getBoundingBox2(ghost)};
    own.frame.Position = touchPoint - own.frame.turn(own.corner(meeting.ghostCorner));
    return {own.frame, direction};
}

} // namespace

std::optional<Cell> PlaneIntersection(const Vec3& eye, const Vec3& point)
{
    if (point.Y == eye.Y)
        return std::nullopt;
    const double share = -eye.Y / (point.Y - eye.Y);
    if (!(share >= 0 && share <= 1))
        return std::nullopt;
    const Vec3 crossing = eye + (point - eye) * share;
    return Terrain::cellAt({crossing.X, 0, crossing.Z}); // exactly 0: a rounding error would give the cell below
}

std::optional<Cell> GetTerrainForMouse(const Terrain& terrain, const Aim& aim)
{
    const Cell cell = terrain.solidCellAt(aim.hit);
    return terrain.isFilled(cell) ? cell : PlaneIntersection(aim.eye, aim.hit);
}

std::optional<Placement> findConfigAtMouseTarget(const Terrain& terrain, const Aim& aim, const Ref<Object>& ghost)
{
    const Vec3 normal = normalOf(aim.face);
    if (as<Terrain>(aim.target))
        return snap(ghost, boxOf(terrain.solidCellAt(aim.hit)), aim.hit, normal);
    if (aim.target) {
        const FramedBox target{getMouseTargetCFrame(aim.target), getTargetPartBoundingBox(aim.target)};
        return snap(ghost, target, aim.hit, aim.target->Placement->turn(normal));
    }

    // Over the sky the mouse reports the face +X, so a ghost set against this neighbour fills the cell itself.
    const auto cell = GetTerrainForMouse(terrain, aim);
    if (!cell)
        return std::nullopt;
    const FramedBox neighbour = boxOf(*cell + Cell{-1, 0, 0});
    return snap(ghost, neighbour, neighbour.frame.Position, normal);
}

} // namespace quelmar::stamper
