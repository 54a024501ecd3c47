// What the button does: a press starts a terrain line, a release stamps.
#include "Libraries/QmrStamper/Session.h"
#include "Libraries/QmrStamper/Tags.h"

namespace quelmar::stamper {
namespace {

// Counts for as long as it lives, however the pass ends.
class UnderWay {
public:
    explicit UnderWay(int& count) : count(++count) {}
    UnderWay(const UnderWay&) = delete;
    ~UnderWay() { --count; }

private:
    int& count;
};

// What a terrain piece puts into cells.
class Brush {
public:
    // `fallback` is for a piece that states nothing.
    Brush(const Object& piece, const CellContent& fallback) : wedges(piece.findChild(tag::AUTO_WEDGE) != nullptr)
    {
        const auto given = clusterMaterialOf(piece);
        content = waterOf(piece).value_or(given ? given->content : fallback);
    }

    void fill(Terrain& terrain, const Cell& cell) const
    {
        terrain.set(cell, content);
        if (wedges)
            terrain.autoWedge(cell + Cell{-1, -1, -1}, cell + Cell{1, 1, 1});
    }

private:
    CellContent content;
    bool wedges;
};

void markStampTracker(const Player& player)
{
    if (const auto tracker = player.Character ? player.Character->findChild<BoolValue>("StampTracker") : nullptr)
        tracker->Value = true;
}

} // namespace

void Session::DoStamperMouseDown()
{
    if (!stampData || stampData->isStamped() || !isMegaClusterPart(*stampData->CurrentParts))
        return;
    const Ref<Object>& object = stampData->CurrentParts;
    const auto cube = object->findDescendant(tag::TERRAIN_CUBE);
    if (cube || as<Part>(object))
        HighScalabilityLine.begin(regionOf(cube ? cube : object).Placement.Position);
}

void Session::onRelease()
{
    const auto ghost = stampData;
    if (!ghost)
        return;
    const UnderWay stampUpLock(releasesUnderWay);
    Stamped->Value = DoStamperMouseUp(*ghost);
    HighScalabilityLine.reset();
}

bool Session::DoStamperMouseUp(Ghost& ghost)
{
    if (ghost.isStamped()) {
        client.log.error("Error: QmrStamper.DoStamperMouseUp: stampData.Dragger is nil");
        return false;
    }
    const bool checksEachCell = plot.allowedStampRegion && HighScalabilityLine.hasExtent();
    if (!isAllowedHere(ghost, checksEachCell))
        return false;

    // A line's cells are tested one by one, wherever the pointer has gone.
    const Obstacles obstacles(client.world->workspace, *terrain, ghost.CurrentParts);
    if (!HighScalabilityLine.isBeingDrawn()) {
        if (!placementOf(ghost))
            return false;
        const Bounds box = getBoundingBoxInWorldCoordinates(ghost.CurrentParts);
        if (clusterPartsInRegion(*terrain, box.shrunkBy(insertBoundingBoxOverlapVector)) || !obstacles.makeRoom(box)) {
            flashRedBox(ghost);
            return false;
        }
    }
    markStampTracker(*client.localPlayer);
    return stampData.get() == &ghost && stampHere(ghost, obstacles, checksEachCell);
}

// Tells the user or the script of a refusal. Where both apply the region counts, except for a line.
bool Session::isAllowedHere(const Ghost& ghost, bool checksEachCell)
{
    const bool isInside = liesInRegion(getBoundingBoxInWorldCoordinates(ghost.CurrentParts), plot.allowedStampRegion);
    if (unstampableSurface && (isInside || checksEachCell)) {
        flashRedBox(ghost);
        return false;
    }
    if (!isInside && plot.stampFailedFunc)
        plot.stampFailedFunc();
    return isInside;
}

bool Session::stampHere(Ghost& ghost, const Obstacles& obstacles, bool checksEachCell)
{
    const Ref<Object>& object = ghost.CurrentParts;
    if (HighScalabilityLine.isBeingDrawn() &&
        (ResolveMegaClusterStamp(ghost, obstacles, checksEachCell) || checksEachCell)) {
        object->Parent = nullptr;
        return true;
    }
    HighScalabilityLine.finish();

    if (isMegaClusterPart(*object)) {
        const Cell cell = Terrain::cellAt(regionOf(object).Placement.Position);
        if (!checkTerrainBlockCollisions(cell, obstacles, false)) {
            flashRedBox(ghost);
            return false;
        }
        if (Terrain::isInside(cell)) {
            const CellContent remembered{cellInfo.material, cellInfo.shape,
                                         orientationAfter(gInitial90DegreeRotations)};
            Brush(*object, remembered).fill(*terrain, cell);
            object->Parent = nullptr;
            history.setWaypoint("StamperSingle");
            return true;
        }
    }
    ghost.stamp(*client.localPlayer, joints, preview);
    history.setWaypoint("StampedObject");
    return true;
}

// Sets the line's cells where nothing blocks them. True when there was one.
bool Session::ResolveMegaClusterStamp(const Ghost& ghost, const Obstacles& obstacles, bool checkHighScalabilityStamp)
{
    const Brush brush(*ghost.CurrentParts, {GRASS_MATERIAL});
    bool hasSetCell = false;
    HighScalabilityLine.forEachCell([&](const Cell& cell) {
        if (Terrain::isInside(cell) && checkTerrainBlockCollisions(cell, obstacles, checkHighScalabilityStamp)) {
            brush.fill(*terrain, cell);
            hasSetCell = true;
        }
    });
    HighScalabilityLine.finish();
    if (hasSetCell)
        history.setWaypoint("StamperMulti");
    return hasSetCell;
}

// Whether the cell may be set. Characters in it are lifted onto it, even where the region then refuses it.
bool Session::checkTerrainBlockCollisions(const Cell& cell, const Obstacles& obstacles,
                                          bool checkHighScalabilityStamp) const
{
    const Bounds box = Bounds::around(Terrain::centerOf(cell), CELL_SIZE);
    return obstacles.makeRoom(box) && (!checkHighScalabilityStamp || liesInRegion(box, plot.allowedStampRegion));
}

} // namespace quelmar::stamper
