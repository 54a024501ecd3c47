// How the ghost follows the pointer and the keys.
#include "Libraries/QmrStamper/Session.h"
#include "Libraries/QmrStamper/Tags.h"

namespace quelmar::stamper {
namespace {

// The quarter turns that make a ghost face a side; nothing on a top or a bottom.
std::optional<int> turnsToFace(AlignedDirection direction)
{
    switch (direction) {
    case AlignedDirection::MinusX: return 0;
    case AlignedDirection::PlusZ: return 1;
    case AlignedDirection::PlusX: return 2;
    case AlignedDirection::MinusZ: return 3;
    default: return std::nullopt;
    }
}

bool forbidsEntry(const Ref<Object>& object, const Vec3& rayStart, const Vec3& rayEnd)
{
    const auto faces = object->findChild("UnstampableFaces");
    return faces && std::ranges::count(faceCodesIn(faces), modelTargetSurface(object, rayStart, rayEnd)) > 0;
}

// Whether the target or the ghost forbids the face with which it would touch the other.
bool isUnstampable(const Ref<Object>& ghost, const Aim& aim)
{
    if (!aim.target || !aim.target->Parent)
        return false;
    const Ref<Object> tagged = isStamperContent(aim.target) ? aim.target : aim.target->Parent.get();
    return (isStamperContent(tagged) && forbidsEntry(tagged, aim.eye, aim.hit)) ||
           forbidsEntry(ghost, aim.hit, aim.eye);
}

} // namespace

void Session::onMove()
{
    if (releasesUnderWay == 0)
        DoStamperMouseMove();
}

void Session::setupKeyListener(const std::string& key)
{
    const auto ghost = stampData;
    if (!ghost || ghost->isStamped())
        return;
    if (key == "c" || key == "C") {
        HighScalabilityLine.addDimension();
    } else if ((key == "r" || key == "R") && !autoAlignToFace(*ghost->CurrentParts)) {
        ++gInitial90DegreeRotations;
        ghost->turn(1);
        if (jumpToMouse(*ghost))
            DoStamperMouseMove();
    }
}

Aim Session::aim() const
{
    return {Mouse->pick(*client.world->workspace), client.camera->Placement->Position};
}

std::optional<Placement> Session::placementOf(const Ghost& ghost) const
{
    return findConfigAtMouseTarget(*terrain, aim(), ghost.CurrentParts);
}

// Unlike a move, this does not stop at terrain.
bool Session::jumpToMouse(const Ghost& ghost) const
{
    const auto placement = placementOf(ghost);
    if (placement)
        positionPartsAtCFrame3(placement->frame, ghost.CurrentParts);
    return placement.has_value();
}

void Session::DoStamperMouseMove()
{
    const auto ghost = stampData;
    if (!ghost)
        return;
    const Aim pointer = aim();
    if (!pointer.target && !GetTerrainForMouse(*terrain, pointer))
        return;
    const auto placement = ghost->isStamped() ? std::nullopt : alignedPlacement(*ghost, pointer);
    if (!placement)
        return client.log.error("QmrStamper.DoStamperMouseMove No configFound, returning");
    if (!moveTo(*ghost, placement->frame))
        return;

    unstampableSurface = isUnstampable(ghost->CurrentParts, pointer);
    if (unstampableSurface)
        return preview.clear();
    if (pointer.target && !pointer.target->Parent) { // a script has removed it as the ghost moved
        preview.clear();
        return client.log.error("Error: QmrStamper.DoStamperMouseMove Mouse is nil on second check");
    }
    previewJoints(*ghost, pointer.target);
    if (HighScalabilityLine.hasStart())
        DoHighScalabilityRegionSelect(*ghost);
}

// Turns a ghost that aligns itself to the face under the pointer, and places it as it is then.
std::optional<Placement> Session::alignedPlacement(const Ghost& ghost, const Aim& pointer)
{
    const auto placement = findConfigAtMouseTarget(*terrain, pointer, ghost.CurrentParts);
    const auto extraTurns = autoAlignToFace(*ghost.CurrentParts);
    const auto baseTurns = placement && extraTurns ? turnsToFace(placement->direction) : std::nullopt;
    if (!baseTurns)
        return placement;
    const int wanted = *baseTurns + *extraTurns;
    modelRotate(ghost.CurrentParts, wanted - std::exchange(gInitial90DegreeRotations, wanted));
    return findConfigAtMouseTarget(*terrain, pointer, ghost.CurrentParts);
}

// False where the ghost would move into terrain.
bool Session::moveTo(const Ghost& ghost, Pose frame) const
{
    const Ref<Object>& object = ghost.CurrentParts;
    const Vec3 offset = frame.Position - regionOf(object).Placement.Position;
    const Bounds box = getBoundingBoxInWorldCoordinates(object).movedBy(offset);
    if (clusterPartsInRegion(*terrain, box.shrunkBy(insertBoundingBoxOverlapVector)))
        return false;
    if (isMegaClusterPart(*object))
        frame.Position = Terrain::centerOf(Terrain::cellAt(frame.Position));
    positionPartsAtCFrame3(frame, object);
    return true;
}

// Stamped content is never joined to.
void Session::previewJoints(const Ghost& ghost, const Ref<Part>& target) const
{
    if (stampData.get() != &ghost)
        return;
    preview.setMoved(ghost.CurrentParts);
    preview.setTarget(target && !isStamperContent(target->Parent.get()) ? target : nullptr);
    preview.show();
}

void Session::DoHighScalabilityRegionSelect(const Ghost& ghost)
{
    const Ref<Object>& object = ghost.CurrentParts;
    const auto child = object->findChild(tag::TERRAIN_CUBE);
    if (child || object->Name == tag::TERRAIN_CUBE)
        HighScalabilityLine.shapeTo(regionOf(child ? child : object).Placement.Position, client.screen.playerGui);
}

} // namespace quelmar::stamper
