// The build tools in the stand-in's catalogue. They hold no scripts: a game gives them their use, by their names.
#pragma once

#include "CoreScripts/BuildToolsScripts/ToolAssets.h"

namespace quelmar::host {

struct StockTool {
    std::int64_t assetId; // also that of its icon
    const char* name;
    const char* tip;
};

inline constexpr StockTool STOCK_TOOLS[]{
    {buildtools::PRODUCTION_TOOLS.PartSelectionID, "Parts", "Choose a part to stamp"},
    {buildtools::PRODUCTION_TOOLS.DeleteToolID, "Delete", "Remove a stamped part"},
    {buildtools::PRODUCTION_TOOLS.CloneToolID, "Clone", "Stamp copies of a part"},
    {buildtools::PRODUCTION_TOOLS.RotateToolID, "Rotate", "Turn a stamped part"},
    {buildtools::PRODUCTION_TOOLS.RecentPartToolID, "Recent", "Stamp the latest part again"},
    {buildtools::PRODUCTION_TOOLS.ConfigToolID, "Configure", ""},
    {buildtools::PRODUCTION_TOOLS.WiringToolID, "Wiring", ""},
    {buildtools::CLASSIC_TOOL_ID, "Classic", ""},
    {buildtools::OWNER_CAMERA_TOOL_ID, "Camera", ""},
};

} // namespace quelmar::host
