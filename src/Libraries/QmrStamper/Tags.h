// The children by which authors tell the stamper about their models, and by which it marks what it has stamped.
#pragma once

#include "platform/scene/Terrain.h"

namespace quelmar::stamper {

namespace tag {
inline constexpr std::string_view MODEL = "QuelmarModel";
inline constexpr std::string_view STAMPER = "QuelmarStamper";
inline constexpr std::string_view TERRAIN_CUBE = "MegaClusterCube";
inline constexpr std::string_view CLUSTER_MATERIAL = "ClusterMaterial";
inline constexpr std::string_view AUTO_WEDGE = "AutoWedge";
} // namespace tag

// Adds a boolean value of that name unless the object has such a child.
void addMarker(const Ref<Object>& object, std::string_view name);

// Gives both markers to an object that is not yet marked as a model.
void markAsStamperContent(const Ref<Object>& object);

bool isStamperContent(const Ref<Object>& object);

// The value of a value object; nothing for any other object, and for none.
Value valueOf(const Ref<Object>& tag);

// The face codes in a tag's comma list. Items that are none are skipped.
std::vector<int> faceCodesIn(const Ref<Object>& tag);

// The extra quarter turns of an object that turns to the face on which it is stamped.
std::optional<int> autoAlignToFace(const Object& object);

// The part by which a tool is held; null for anything else.
Ref<Part> handleOf(const Ref<Object>& object);

// Whether the object stands for a terrain cell.
bool isMegaClusterPart(const Object& object);

struct ClusterMaterial {
    CellContent content;
    bool hasShape = false; // false for a plain number, which gives the material only
};

std::optional<ClusterMaterial> clusterMaterialOf(const Object& piece);

// Adds quarter turns to the orientation in the piece's cluster material, if that has one.
void turnClusterMaterial(const Object& piece, int turns);

// The water that the piece's tags ask for.
std::optional<CellContent> waterOf(const Object& piece);

// From 0 to 3.
constexpr int orientationAfter(int turns)
{
    return (turns % 4 + 4) % 4;
}

} // namespace quelmar::stamper
