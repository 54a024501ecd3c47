/*
 * Decides whether a stamp has room, and makes room by lifting characters. The parts in the box are
 * first searched for blockers, so a refusal on that ground moves nobody. Then each character found
 * is lifted, provided that its new place is free of colliding parts and terrain.
 */
#include "Libraries/QmrStamper/Obstacles.h"

#include "Libraries/QmrStamper/Tags.h"

namespace quelmar::stamper {
namespace {

constexpr double TORSO_HEIGHT = 3; // of its centre, above what a lifted character stands on
constexpr Vec3 HEADROOM{1.5, 4.5, 1.5};
constexpr double HEADROOM_DROP = 0.5; // of its centre, below the torso's

bool isCharacter(const Ref<Object>& object)
{
    return object && object->findChild(Vitals::ClassName);
}

bool isPassableBlock(const Ref<Object>& object)
{
    return object->className() == Part::ClassName && !as<Part>(object)->Collides;
}

} // namespace

bool clusterPartsInRegion(const Terrain& terrain, const Bounds& box)
{
    constexpr Cell LOW = Terrain::MIN_CELL;
    constexpr Cell HIGH = Terrain::MAX_CELL;
    // The cells of both corners count, even where the box covers them only partly. A box wholly
    // outside the terrain's range leaves a loop with nothing to do, and the answer is false.
    const Cell first = Terrain::cellAt(box.min);
    const Cell last = Terrain::cellAt(box.max);
    for (int x = std::max(first.X, LOW.X); x <= std::min(last.X, HIGH.X); ++x) {
        for (int y = std::max(first.Y, LOW.Y); y <= std::min(last.Y, HIGH.Y); ++y) {
            for (int z = std::max(first.Z, LOW.Z); z <= std::min(last.Z, HIGH.Z); ++z) {
                if (terrain.isFilled({x, y, z}))
                    return true;
            }
        }
    }
    return false;
}

bool isBlocker(const Ref<Object>& part)
{
    // Climbs from the part through its ancestors, and the nearest one that decides wins. The
    // character test comes first, so stamped content inside a character does not block. The
    // topmost object, which has no parent, is not examined.
    for (auto object = part; object && object->Parent; object = object->Parent.get()) {
        if (isCharacter(object))
            return false;
        if (isStamperContent(object) || object->findChild(tag::STAMPER))
            return true;
        if (isPassableBlock(object))
            return false;
    }
    return false;
}

// The query is built from the member, because the parameter has been moved from by then. This
// relies on workspace and ghost being declared before others.
Obstacles::Obstacles(Ref<Object> scene, const Terrain& terrain, Ref<Object> object)
    : workspace(std::move(scene)), terrain(terrain), ghost(std::move(object)), others(*workspace, ghost)
{
}

bool Obstacles::makeRoom(const Bounds& box) const
{
    const auto parts = others.inBox(box.shrunkBy(insertBoundingBoxOverlapVector));
    if (std::ranges::any_of(parts, isBlocker))
        return false;

    std::vector<Ref<Object>> characters;
    for (const auto& part : parts) {
        // Several parts of one character may lie in the box; it must be lifted only once.
        if (auto owner = part->Parent.get(); isCharacter(owner) && std::ranges::count(characters, owner) == 0)
            characters.push_back(std::move(owner));
    }
    return std::ranges::all_of(characters, [&](const auto& each) { return lift(each, box.max.Y + TORSO_HEIGHT); });
}

bool Obstacles::spaceAboveCharacter(const Part& torso, double newHeight) const
{
    const Vec3 at = torso.Placement->Position;
    // For a box top at 8 the torso goes to 11, and the space checked reaches from 8.25 to 12.75,
    // just clear of the stamp.
    const Bounds room = Bounds::around({at.X, newHeight - HEADROOM_DROP, at.Z}, HEADROOM);
    const auto isInTheWay = [&](const Ref<Part>& part) { return part->Collides && !isWithin(*part, *ghost); };
    return std::ranges::none_of(PartQuery(*workspace, torso.Parent.get()).inBox(room), isInTheWay) &&
           !clusterPartsInRegion(terrain, room);
}

bool Obstacles::lift(const Ref<Object>& character, double newHeight) const
{
    const auto torso = character->findChild<Part>("Torso");
    // A character without a torso is left where it is and does not stop the stamp.
    if (!torso)
        return true;
    if (!spaceAboveCharacter(*torso, newHeight))
        return false;
    transform(character, {{0, newHeight - torso->Placement->Position.Y, 0}});
    return true;
}

} // namespace quelmar::stamper
