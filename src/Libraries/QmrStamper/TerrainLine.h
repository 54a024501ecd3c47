// The line of terrain cells that a drag draws, widened into a rectangle and raised into a box by a key.
#pragma once

#include "platform/scene/SelectionBox.h"
#include "platform/scene/Terrain.h"

namespace quelmar::stamper {

class TerrainLine {
public:
    TerrainLine();

    // Starts a line in the cell that holds the point.
    void begin(const Vec3& point);

    // Fits the dimension being drawn to the point, and shows the outline in the container once it is worth seeing.
    void shapeTo(const Vec3& end, const Ref<Object>& container);

    // Fixes the dimension being drawn, if it has a length, and goes on to the next.
    void addDimension();

    // Forgets the line but leaves its outline, which only `finish` takes away.
    void reset() { *this = TerrainLine(Adorn); }
    void finish();
    void destroy();

    bool hasStart() const { return Start.has_value(); }
    bool isBeingDrawn() const { return Start && Adorn->Parent; }
    bool hasExtent() const { return Start && (!MoreLines.empty() || InternalLine != Vec3()); }

    // Each cell once or more, the first dimension innermost.
    void forEachCell(const std::function<void(const Cell&)>& visit) const;

private:
    explicit TerrainLine(Ref<SelectionBox> adornment) : Adorn(std::move(adornment)) {}

    Vec3 firstLine() const { return MoreLines.empty() ? InternalLine : MoreLines.front(); }
    Pose frame() const { return Pose::lookingAt({}, firstLine()); }
    Vec3 fitted(const Vec3& drag) const;
    void fitOutline() const;

    std::optional<Vec3> Start;   // the centre of the first cell
    Vec3 corner;                 // where the dimension being drawn is measured from
    Vec3 End;                    // where the pointer's cube was last
    Vec3 InternalLine;           // the dimension being drawn, in studs
    std::vector<Vec3> MoreLines; // the dimensions fixed so far
    Ref<SelectionBox> Adorn;
};

} // namespace quelmar::stamper
