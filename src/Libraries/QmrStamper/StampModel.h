// Turning an item of a building set into the object that is stamped.
#pragma once

#include "platform/runtime/Peer.h"
#include "platform/scene/Terrain.h"

namespace quelmar::stamper {

// The mesh that makes a block an inverse corner wedge.
inline constexpr std::string_view INVERSE_CORNER_MESH_PATH = "asset/?id=10900";

// The object to stamp, or why there is none. A sky, which is applied at once, gives neither.
struct LoadedModel {
    Ref<Object> object;
    std::string error;
};

// Waits for up to about 8 s.
LoadedModel loadStampModel(Peer& peer, std::int64_t assetId, std::optional<TerrainShape> terrainShape,
                           bool useAssetVersionId);

} // namespace quelmar::stamper
