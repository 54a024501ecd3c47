// What stands in the way of a stamp: terrain, stamped content, and characters that cannot be lifted clear.
#pragma once

#include "platform/scene/Solids.h"
#include "platform/scene/Terrain.h"

namespace quelmar::stamper {

// By how much anything may reach into the space of a stamp.
inline constexpr Vec3 insertBoundingBoxOverlapVector{0.3, 0.3, 0.3};

// Whether a filled cell lies in the world box.
bool clusterPartsInRegion(const Terrain& terrain, const Bounds& box);

// Stamped content blocks, except through a character or a plain block that does not collide.
bool isBlocker(const Ref<Object>& part);

// The scene around one ghost, for the length of one stamp.
class Obstacles {
public:
    Obstacles(Ref<Object> workspace, const Terrain& terrain, Ref<Object> ghost);

    // Lifts the characters in the box onto its top. False when a blocker is in
    // the box or a character has no room above; those lifted by then stay lifted.
    bool makeRoom(const Bounds& box) const;

    bool spaceAboveCharacter(const Part& torso, double newHeight) const;

private:
    bool lift(const Ref<Object>& character, double newHeight) const;

    const Ref<Object> workspace;
    const Terrain& terrain;
    const Ref<Object> ghost;
    const PartQuery others;
};

} // namespace quelmar::stamper
