/*
 * Joins parts whose boxes touch and breaks such joints again. Making joints for a model, and
 * turning a preview into joints, both end in the same test of one pair of parts, which looks at
 * the gap between the boxes and at the two surfaces that meet. A joint is a child of one part and
 * names the other.
 */
#include "local/LocalBuilding.h"

#include "platform/scene/Content.h"
#include "platform/scene/Solids.h"

namespace quelmar::host {
namespace {

constexpr double TOUCHING_GAP = 0.05; // studs

Surface surfaceTowards(const Part& part, const Vec3& direction)
{
    // The direction is turned into the part's own axes first, so that a rotated part gives the
    // surface that really looks that way.
    return part.Surfaces.get()[faceTowards(toOwnAxes(part.Placement, direction))];
}

// Whether `b` lies against that side of `a`, with surfaces that hold.
bool sticks(const Part& a, const Vec3& side, const Part& b)
{
    // The shrunken box must miss b where it stands and meet it once moved 0.1 studs (2 * 0.05)
    // towards the side. Parts deep inside each other fail the first test, distant ones the second.
    const Bounds inner = boundsOf(a).shrunkBy({TOUCHING_GAP, TOUCHING_GAP, TOUCHING_GAP});
    if (inner.overlaps(boundsOf(b)) || !inner.movedBy(side * 2 * TOUCHING_GAP).overlaps(boundsOf(b)))
        return false;
    const std::array surfaces{surfaceTowards(a, side), surfaceTowards(b, -side)};
    // One joining surface is enough, but an unjoinable one on either part prevents the joint.
    return std::ranges::count(surfaces, Surface::Joining) > 0 && std::ranges::count(surfaces, Surface::Unjoinable) == 0;
}

void joinIfTouching(const Ref<Part>& a, const Ref<Part>& b)
{
    const auto sticksOn = [&](const Vec3& axis) { return sticks(*a, axis, *b) || sticks(*a, -axis, *b); };
    // The search stops at the first axis that holds, so a call makes at most one joint.
    if (std::ranges::any_of(UNIT_AXES, sticksOn))
        Create<Joint>({prop::Parent = a})->Other = b;
}

class LocalDragger : public Dragger {
public:
    void press(const Ref<Part>&, const Vec3&, const std::vector<Ref<Part>>& parts) override
    {
        // Set before the loop, which looks up each joint's other part here: joints within the held
        // group stay, and those to outside parts go.
        held = parts;
        for (const auto& part : held) {
            for (const auto& joint : part->children<Joint>()) {
                if (const auto other = joint->Other.get(); other && std::ranges::count(held, other) == 0)
                    joint->Parent = nullptr;
            }
        }
    }

    void release() override { held.clear(); }

private:
    std::vector<Ref<Part>> held;
};

} // namespace

void LocalJoints::breakJoints(const Ref<Object>& solid)
{
    for (const auto& joint : treeOf<Joint>(solid))
        joint->Parent = nullptr;
}

void LocalJoints::makeJoints(const Ref<Object>& model)
{
    const auto parts = treeOf<Part>(model);
    // Tries each pair once: three parts give (1,0), (2,0) and (2,1).
    for (std::size_t later = 1; later < parts.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            joinIfTouching(parts[later], parts[earlier]);
    }
}

std::unique_ptr<Dragger> LocalJoints::newDragger()
{
    return std::make_unique<LocalDragger>();
}

void LocalJointPreview::createJoints()
{
    const auto solid = moved.lock();
    const auto base = target.lock();
    if (!solid || !base)
        return;
    for (const auto& part : treeOf<Part>(solid))
        joinIfTouching(part, base);
}

} // namespace quelmar::host
