// What the set panel offers for the items that stand for terrain cells: a list of shapes, and the water's flow.
#pragma once

#include "Libraries/QmrGui/QmrGui.h"
#include "platform/scene/TerrainCodes.h"

namespace quelmar::widgets {

// Hidden at first. It hides itself again after a pick, and when the pointer leaves it.
Ref<Frame> makeShapeList(const std::function<void(TerrainShape)>& onPick);

struct WaterPicker {
    Ref<Frame> frame; // hidden at first
    Ref<BindableEvent> changed;
};

WaterPicker makeWaterPicker(const QmrGui& library);

} // namespace quelmar::widgets
